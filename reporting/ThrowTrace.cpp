#include "ThrowTrace.h"

#include "FrameName.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string_view>
#include <typeinfo>

namespace ostrell::reporting {
namespace {

constexpr int kMaxFrames = 64;

struct ThrowRecord {
    const void* object = nullptr;
    int frameCount = 0;
    std::array<void*, kMaxFrames> frames{};
};

std::mutex gRingMutex;
std::array<ThrowRecord, kRememberedThrows> gRing;
std::size_t gNextSlot = 0;

}  // namespace

// `thrower` is the return address into the function that threw; the frames before it (this
// function, the throw entry, and whatever a sanitizer puts in between) are left out.
[[gnu::noinline]] void RememberThrow(const void* object, const void* thrower) noexcept
{
    ThrowRecord record;
    record.object = object;
    constexpr int kOwnFrames = 4;
    void* frames[kMaxFrames + kOwnFrames];
    const int count = backtrace(frames, kMaxFrames + kOwnFrames);
    int first = 0;
    while (first < count && first < kOwnFrames && frames[first] != thrower)
        ++first;
    if (first == count || first == kOwnFrames)
        first = std::min(2, count);  // not found: this function and the entry
    record.frameCount = std::min(kMaxFrames, count - first);
    std::copy(frames + first, frames + first + record.frameCount, record.frames.begin());
    std::lock_guard<std::mutex> lock(gRingMutex);
    gRing[gNextSlot] = record;
    gNextSlot = (gNextSlot + 1) % gRing.size();
}

namespace {

std::optional<ThrowRecord> lookup(const void* object)
{
    std::lock_guard<std::mutex> lock(gRingMutex);
    // Newest first: an address reused by a later exception belongs to the later throw.
    for (std::size_t n = 1; n <= gRing.size(); ++n) {
        const ThrowRecord& record = gRing[(gNextSlot + gRing.size() - n) % gRing.size()];
        if (record.object == object && object != nullptr)
            return record;
    }
    return std::nullopt;
}

// Where a stripped executable keeps its symbol and string tables: sections that are not loaded and
// that strip and the tools that check for stripped files leave alone.
constexpr std::string_view kKeptSymbols = ".ostrell_symtab";
constexpr std::string_view kKeptStrings = ".ostrell_strtab";

// The function symbols of the program's own executable, from its symbol table (which, unlike
// the dynamic one, also holds file-local functions and the ".cold" parts the optimiser splits
// off, where a throw usually sits).
class ProgramSymbols {
public:
    static const ProgramSymbols& instance()
    {
        static const ProgramSymbols symbols;
        return symbols;
    }

    struct Symbol {
        std::uintptr_t start;
        std::uintptr_t size;
        std::string name;  // mangled
    };

    // The function holding the code address, or nullptr.
    const Symbol* find(std::uintptr_t address) const
    {
        auto it = std::upper_bound(mSymbols.begin(), mSymbols.end(), address,
                                   [](std::uintptr_t a, const Symbol& s) { return a < s.start; });
        if (it == mSymbols.begin())
            return nullptr;
        --it;
        return address < it->start + it->size ? &*it : nullptr;
    }

private:
    ProgramSymbols()
    {
        std::uintptr_t loadBias = 0;
        dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t, void* data) {
                *static_cast<std::uintptr_t*>(data) = info->dlpi_addr;
                return 1;  // the first object is the program itself
            },
            &loadBias);
        const int fd = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat st {};
        if (fstat(fd, &st) != 0 || st.st_size < static_cast<off_t>(sizeof(Elf64_Ehdr))) {
            close(fd);
            return;
        }
        const std::size_t size = static_cast<std::size_t>(st.st_size);
        void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        close(fd);
        if (map == MAP_FAILED)
            return;
        read(static_cast<const unsigned char*>(map), size, loadBias);
        munmap(map, size);
        std::sort(mSymbols.begin(), mSymbols.end(), [](const Symbol& a, const Symbol& b) { return a.start < b.start; });
    }

    void read(const unsigned char* image, std::size_t size, std::uintptr_t loadBias)
    {
        Elf64_Ehdr header;
        std::memcpy(&header, image, sizeof header);
        if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
            return;
        if (header.e_shoff == 0 || header.e_shentsize != sizeof(Elf64_Shdr)
            || header.e_shoff + std::size_t{header.e_shnum} * sizeof(Elf64_Shdr) > size)
            return;
        auto section = [&](std::size_t index) {
            Elf64_Shdr s;
            std::memcpy(&s, image + header.e_shoff + index * sizeof(Elf64_Shdr), sizeof s);
            return s;
        };
        for (std::size_t i = 0; i < header.e_shnum; ++i) {
            const Elf64_Shdr table = section(i);
            if (table.sh_type != SHT_SYMTAB || table.sh_entsize != sizeof(Elf64_Sym) || table.sh_link >= header.e_shnum)
                continue;
            addFunctions(image, size, table, section(table.sh_link), loadBias);
        }
        if (!mSymbols.empty() || header.e_shstrndx >= header.e_shnum)
            return;
        // A stripped package build keeps the table under names of its own (scripts/strip-keeping-symbols.sh).
        const Elf64_Shdr names = section(header.e_shstrndx);
        std::optional<Elf64_Shdr> table, strings;
        for (std::size_t i = 0; i < header.e_shnum && names.sh_offset + names.sh_size <= size; ++i) {
            const Elf64_Shdr candidate = section(i);
            if (candidate.sh_name >= names.sh_size)
                continue;
            const char* name = reinterpret_cast<const char*>(image + names.sh_offset + candidate.sh_name);
            const std::string_view text(name, strnlen(name, names.sh_size - candidate.sh_name));
            if (text == kKeptSymbols)
                table = candidate;
            else if (text == kKeptStrings)
                strings = candidate;
        }
        if (table && strings)
            addFunctions(image, size, *table, *strings, loadBias);
    }

    // The function symbols of one symbol table with its string table.
    void addFunctions(const unsigned char* image, std::size_t size, const Elf64_Shdr& table, const Elf64_Shdr& strings,
                      std::uintptr_t loadBias)
    {
        if (table.sh_offset + table.sh_size > size || strings.sh_offset + strings.sh_size > size)
            return;
        const std::size_t count = table.sh_size / sizeof(Elf64_Sym);
        for (std::size_t n = 0; n < count; ++n) {
            Elf64_Sym sym;
            std::memcpy(&sym, image + table.sh_offset + n * sizeof(Elf64_Sym), sizeof sym);
            if (ELF64_ST_TYPE(sym.st_info) != STT_FUNC || sym.st_shndx == SHN_UNDEF || sym.st_size == 0
                || sym.st_name >= strings.sh_size)
                continue;
            const char* name = reinterpret_cast<const char*>(image + strings.sh_offset + sym.st_name);
            const std::size_t length = strnlen(name, strings.sh_size - sym.st_name);
            mSymbols.push_back({loadBias + sym.st_value, sym.st_size, std::string(name, length)});
        }
    }

    std::vector<Symbol> mSymbols;
};

std::string demangle(const char* name)
{
    int status = 0;
    char* text = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    if (status != 0 || text == nullptr)
        return name;
    std::string result(text);
    std::free(text);
    return result;
}

// The frame name of one return address: the cleaner's form for the program's own functions,
// otherwise the plain symbol name (or "??"), which the cleaner leaves out. A frame of library
// machinery that runs a lambda of the program is named after the lambda, once: the frames of
// the same machinery further out are left plain.
std::string frameName(void* returnAddress, std::string& lastLambda)
{
    // A return address may lie just past the function that made the call (calls to functions
    // that do not return end a function), so look up the call instruction instead.
    const auto address = reinterpret_cast<std::uintptr_t>(returnAddress) - 1;
    if (const ProgramSymbols::Symbol* symbol = ProgramSymbols::instance().find(address)) {
        const std::string signature = demangle(symbol->name.c_str());
        std::string name = FrameNameFromSignature(signature);
        if (!name.empty()) {
            lastLambda.clear();
            return name;
        }
        name = LambdaFrameName(signature);
        if (!name.empty() && name != lastLambda) {
            lastLambda = name;
            return name;
        }
        return signature.find('%') == std::string::npos ? signature : symbol->name;
    }
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(address), &info) != 0 && info.dli_sname != nullptr) {
        std::string name = demangle(info.dli_sname);
        std::erase(name, '%');
        return name;
    }
    return "??";
}

// The platform's text of a frame ("file(symbol+offset) [address]"). The platform names only
// exported functions; for the program's other functions the symbol table fills in the same form.
std::string rawFrame(void* returnAddress, const char* platformText)
{
    std::string text = platformText != nullptr ? platformText : "??";
    const std::size_t open = text.find("(+0x");
    if (open == std::string::npos)
        return RawFrameWithoutDirectories(text);
    const auto address = reinterpret_cast<std::uintptr_t>(returnAddress);
    const ProgramSymbols::Symbol* symbol = ProgramSymbols::instance().find(address - 1);
    if (symbol == nullptr)
        return RawFrameWithoutDirectories(text);
    const std::size_t close = text.find(')', open);
    if (close == std::string::npos)
        return RawFrameWithoutDirectories(text);
    char offset[32];
    std::snprintf(offset, sizeof offset, "+0x%zx", static_cast<std::size_t>(address - symbol->start));
    return RawFrameWithoutDirectories(text.substr(0, open + 1) + symbol->name + offset + text.substr(close));
}

}  // namespace

std::string RawFrameWithoutDirectories(const std::string& frame)
{
    // The file is what comes before the symbol's parenthesis, or before the address when the
    // platform names no symbol. Mangled symbols hold neither "(" nor "/".
    std::size_t fileEnd = frame.rfind(" [");
    if (fileEnd == std::string::npos)
        fileEnd = frame.size();
    if (fileEnd > 0 && frame[fileEnd - 1] == ')') {
        const std::size_t open = frame.rfind('(', fileEnd - 1);
        if (open != std::string::npos)
            fileEnd = open;
    }
    const std::size_t slash = frame.rfind('/', fileEnd == 0 ? 0 : fileEnd - 1);
    std::string result = slash == std::string::npos || slash >= fileEnd ? frame : frame.substr(slash + 1);
    // Whatever else might hold a path (a symbol of a foreign library) loses its directories too.
    for (std::size_t cut; (cut = result.rfind('/')) != std::string::npos;)
        result.erase(0, cut + 1);
    return result;
}

std::optional<ThrownException> DescribeException(const std::exception_ptr& exception) noexcept
{
    if (!exception)
        return std::nullopt;
    try {
        ThrownException result;
        try {
            std::rethrow_exception(exception);
        } catch (...) {
            const std::type_info* type = abi::__cxa_current_exception_type();
            result.className = type != nullptr ? demangle(type->name()) : std::string();
        }
        // The GNU run-time's exception_ptr holds exactly the address of the thrown object.
        static_assert(sizeof(std::exception_ptr) == sizeof(void*));
        const void* object = nullptr;
        std::memcpy(&object, &exception, sizeof object);
        if (const std::optional<ThrowRecord> record = lookup(object)) {
            result.hasStack = true;
            std::string lastLambda;
            for (int i = 0; i < record->frameCount; ++i)
                result.frames.push_back(frameName(record->frames[i], lastLambda));
            void* frames[kMaxFrames];
            std::copy(record->frames.begin(), record->frames.begin() + record->frameCount, frames);
            if (char** symbols = backtrace_symbols(frames, record->frameCount)) {
                for (int i = 0; i < record->frameCount; ++i)
                    result.rawFrames.push_back(rawFrame(frames[i], symbols[i]));
                std::free(symbols);
            }
        }
        return result;
    } catch (...) {
        // Out of memory while describing: report the exception without details.
        return ThrownException{};
    }
}

}  // namespace ostrell::reporting
