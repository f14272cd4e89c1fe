// A library with a thread-local of its own: loaded with dlopen, its block is dynamic TLS.
namespace {
thread_local void* held = nullptr;
}

extern "C" __attribute__((visibility("default"))) void teluma_hold_in_thread_local(void* block) {
    held = block;
}
