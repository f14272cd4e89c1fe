// The sanitized run's own control: with the run's options, a leaked block is reported.
#include <cstdlib>
#include <cstring>

namespace {
void* volatile sink;
}

int main() {
    sink = std::malloc(48);
    std::memset(sink, 1, 48);
    sink = nullptr;
    return 0;
}
