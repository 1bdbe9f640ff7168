/*
 * Answers questions about the host from system files and POSIX calls, with fallbacks. The memory
 * size comes from the override when that is positive, otherwise from a measurement taken once and
 * kept for the process. The platform is fixed by preprocessor tests at compile time.
 */
#include "engine/platform/SystemInfo.h"

#include <cstdint>
#include <fstream>
#include <sstream>

#include <sys/utsname.h>
#include <unistd.h>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace engine {

namespace {

int& MemoryOverride() {
    static int megabytes = 0;
    return megabytes;
}

int MemoryFromProc() {
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    while (std::getline(meminfo, line)) {
        std::istringstream fields(line);
        std::string label;
        std::int64_t kilobytes = 0;
        // The file counts in kB, so 16384000 becomes 16000. A line whose second field is not a
        // number fails the extraction and is skipped.
        if (fields >> label >> kilobytes && label == "MemTotal:" && kilobytes > 0) {
            return static_cast<int>(kilobytes / 1024);
        }
    }
    return 0;
}

int MemoryFromSysconf() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    // Widened before multiplying so that a 32-bit long cannot overflow: 4194304 pages of 4096
    // bytes give 16384.
    return static_cast<int>(static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024));
}

// A file that cannot be opened yields an empty string, which deviceModel takes as no answer.
std::string FirstLineOf(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) {
        line.pop_back();
    }
    return line;
}

} // namespace

int SystemInfo::systemMemorySize() {
    if (MemoryOverride() > 0) {
        return MemoryOverride();
    }
    // Measured once, even when the result is 0.
    static const int measured = [] {
        const int fromProc = MemoryFromProc();
        return fromProc > 0 ? fromProc : MemoryFromSysconf();
    }();
    return measured;
}

void SystemInfo::SetSystemMemorySizeOverride(int megabytes) {
    MemoryOverride() = megabytes > 0 ? megabytes : 0;
}

RuntimePlatform SystemInfo::platform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    // Tested before the plain Apple branch, because __APPLE__ is defined on iOS and macOS alike.
    return RuntimePlatform::IPhonePlayer;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

std::string SystemInfo::deviceModel() {
    if (std::string product = FirstLineOf("/sys/devices/virtual/dmi/id/product_name"); !product.empty()) {
        return product;
    }
    utsname system{};
    if (::uname(&system) == 0) {
        return system.machine;
    }
    return "Unknown";
}

} // namespace engine
