// The sanitized run's own controls: a leaked block is reported, and a block that only a
// thread-local of a library loaded at run time holds is not.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace {

void* volatile sink;

int leakOne() {
    sink = std::malloc(48);
    std::memset(sink, 1, 48);
    sink = nullptr;
    return 0;
}

int holdInLoadedThreadLocal(const char* library) {
    void* handle = dlopen(library, RTLD_NOW);
    if (!handle) {
        std::fprintf(stderr, "cannot load %s: %s\n", library, dlerror());
        return 2;
    }
    using Hold = void (*)(void*);
    auto hold = reinterpret_cast<Hold>(dlsym(handle, "teluma_hold_in_thread_local"));
    if (!hold)
        return 2;
    hold(std::malloc(64));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "leak") == 0)
        return leakOne();
    if (argc == 3 && std::strcmp(argv[1], "hold") == 0)
        return holdInLoadedThreadLocal(argv[2]);
    std::fprintf(stderr, "usage: %s leak | hold LIBRARY\n", argv[0]);
    return 2;
}
