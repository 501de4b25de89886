/* Preloaded into the game by the quit test in place of the system's name lookup: a name under
 * "hang.invalid" is looked up for a minute and then not found, as behind a network that never
 * answers, without a query leaving the machine; every other name goes to the real lookup. The
 * lookup leaves a mark at $HANGING_RESOLVER_MARK, so the test knows that it was asked. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <netdb.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

typedef int (*LookUp)(const char*, const char*, const struct addrinfo*, struct addrinfo**);

static void LeaveMark(void) {
    const char* mark = getenv("HANGING_RESOLVER_MARK");
    FILE* file = mark != NULL ? fopen(mark, "w") : NULL;
    if (file != NULL) {
        fclose(file);
    }
}

int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints,
                struct addrinfo** found) {
    if (node != NULL && strstr(node, "hang.invalid") != NULL) {
        LeaveMark();
        sleep(60);
        return EAI_NONAME;
    }
    const LookUp real = (LookUp)dlsym(RTLD_NEXT, "getaddrinfo");
    return real(node, service, hints, found);
}
