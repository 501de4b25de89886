/*
 * Times the store's reads, writes, flushes and opening on real files in a temporary folder, with a
 * bare write and fsync to compare the flush against. Each store benchmark deletes its own file
 * first and fills it before the timed loop where it needs keys, so results do not depend on
 * earlier runs.
 */
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include "engine/log/Log.h"
#include "engine/store/Store.h"

namespace {

std::filesystem::path BenchFolder() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pomble-bench";
    std::filesystem::create_directories(folder);
    return folder;
}

// A store file of its own, without what an earlier run left.
std::filesystem::path FreshFile(const char* name) {
    const std::filesystem::path file = BenchFolder() / name;
    // The empty suffix is the database itself, the others SQLite's write-ahead log and
    // shared-memory files, which must go with it. Removing a file that does not exist is no error.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(file.string() + suffix);
    }
    return file;
}

void BM_StoreGetInt(benchmark::State& state) {
    engine::Log log;
    const auto store = engine::Store::Open(FreshFile("get.db"), log);
    for (int i = 0; i < 200; ++i) {
        store->SetInt("Key_" + std::to_string(i), i);
    }
    const std::string key = "Key_42";
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->GetInt(key));
    }
}
BENCHMARK(BM_StoreGetInt);

// The same lookup as BM_StoreGetInt, but through a Key built once before the loop, so the two
// differ only in the kind of key passed.
void BM_StoreGetIntByKeptKey(benchmark::State& state) {
    engine::Log log;
    const auto store = engine::Store::Open(FreshFile("get-kept.db"), log);
    for (int i = 0; i < 200; ++i) {
        store->SetInt("Key_" + std::to_string(i), i);
    }
    const engine::Store::Key key("Key_42");
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->GetInt(key));
    }
}
BENCHMARK(BM_StoreGetIntByKeptKey);

void BM_StoreSetInt(benchmark::State& state) {
    engine::Log log;
    const auto store = engine::Store::Open(FreshFile("set.db"), log);
    const std::string key = "Candy";
    int value = 0;
    for (auto _ : state) {
        // The value rises each time, so no write repeats what the key already holds.
        store->SetInt(key, ++value);
    }
}
BENCHMARK(BM_StoreSetInt);

void BM_StoreFlush10(benchmark::State& state) {
    engine::Log log;
    const auto store = engine::Store::Open(FreshFile("flush.db"), log);
    int value = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            // Counting on across iterations changes all ten keys before each flush: 1 to 10 first,
            // then 11 to 20. Building the key strings is timed too.
            store->SetInt("Key_" + std::to_string(i), ++value);
        }
        benchmark::DoNotOptimize(store->Flush());
    }
}
// Waiting for the disk uses little CPU time, so wall time is what counts here.
BENCHMARK(BM_StoreFlush10)->UseRealTime();

// Opening a save at start: every key read back (and the file checked). A played game holds
// about 120 keys; the larger store shows how the cost grows.
void BM_StoreOpen(benchmark::State& state) {
    engine::Log log;
    const std::filesystem::path file = FreshFile("open.db");
    {
        // The block closes this store before the timing starts, so the loop opens a file nobody
        // else holds.
        const auto store = engine::Store::Open(file, log);
        // Each round writes two keys, so the argument 60 gives 120 keys and 5000 gives 10000.
        for (int i = 0; i < state.range(0); ++i) {
            store->SetInt("Key_" + std::to_string(i), i);
            store->SetString("Text_" + std::to_string(i), "value " + std::to_string(i));
        }
        store->Flush();
    }
    for (auto _ : state) {
        // The store is destroyed at the end of each iteration, so closing it is timed as well.
        const auto store = engine::Store::Open(file, log);
        benchmark::DoNotOptimize(store->HasKey("Key_0"));
    }
}
BENCHMARK(BM_StoreOpen)->Arg(60)->Arg(5000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The floor of a durable write: 4 KB written and fsynced in the same folder.
void BM_Fsync4K(benchmark::State& state) {
    const std::filesystem::path file = BenchFolder() / "fsync.bin";
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    char block[4096] = {};
    for (auto _ : state) {
        // Offset 0 rewrites the same 4096 bytes, so the file stops growing after the first write.
        benchmark::DoNotOptimize(::pwrite(fd, block, sizeof block, 0));
        ::fsync(fd);
    }
    ::close(fd);
}
BENCHMARK(BM_Fsync4K)->UseRealTime();

} // namespace
