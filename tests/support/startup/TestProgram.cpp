// main() of every test program: runs the test class registered under the name the program was
// started as ("view_dashboard_tst_Foo" runs the class of tst_Foo.cpp), so that each test keeps
// its own program name, its own application name and its own command line.

#include "TestProgram.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

std::map<std::string, testprogram::Runner>& runners() {
    static std::map<std::string, testprogram::Runner> byName;
    return byName;
}

std::string lastPart(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

int testprogram::add(const char* file, Runner run) {
    std::string name = lastPart(file);
    name = name.substr(0, name.find('.'));
    runners()[name] = run;
    return int(runners().size());
}

int main(int argc, char* argv[]) {
    const std::string started = lastPart(argc > 0 ? argv[0] : "");
    for (const auto& [name, run] : runners()) {
        if (started == name ||
            (started.size() > name.size() &&
             started.compare(started.size() - name.size() - 1, std::string::npos, "_" + name) == 0))
            return run(argc, argv);
    }
    std::fprintf(stderr, "%s: start this program under the name of one of its tests:\n",
                 started.c_str());
    for (const auto& entry : runners())
        std::fprintf(stderr, "  ..._%s\n", entry.first.c_str());
    return 2;
}
