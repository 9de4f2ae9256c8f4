/*
 * Opens resource packs and hands out their entries. PRF::Open finds the file through
 * OpenFileAnyCase, which matches names without regard to case using a locked cache of folder
 * listings; ReadDirectory then checks the header and loads the entry directory, plus a SymbolTable
 * for byte-swapped packs. LocateEntry and ReadEntry search that directory and move the pack's
 * single file position, so two reads on the same PRF must not overlap.
 */
#include "resources/Prf.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <time.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/Debug.h"
#include "resources/ResourceTypes.h"

namespace {

// Builds the number byte by byte, so the alignment of p and the machine's own byte order don't
// matter.
uint32_t Load32(const uint8_t* p, bool big) {
    return big ? (uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3])
               : (uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]);
}

// Codes are read low byte first in packs of either byte order; only the numbers around them follow
// the pack's order.
uint32_t LoadCode(const uint8_t* p) { return Load32(p, false); }

bool ReadExact(std::FILE* f, void* to, size_t n) { return std::fread(to, 1, n, f) == n; }

// A folder's names as last listed. The listing stands while the folder keeps
// its identity and change times, and only once those times are old enough
// that a later change can't be stamped with the same ones.
struct FolderListing {
    std::string folder;
    dev_t device = 0;
    ino_t inode = 0;
    timespec changed{};
    timespec modified{};
    // False when the folder changed so shortly before the listing that another change could carry
    // the same times. Such a listing is read again on its next use.
    bool settled = false;
    std::vector<std::string> names;
};

constexpr size_t kMaxListings = 32;
std::vector<FolderListing> g_listings;
// Guards g_listings. MatchInFolder holds it while it walks the names, since ListFolder returns a
// pointer into the cache.
std::mutex g_listingsLock;

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

int64_t Nanoseconds(const timespec& t) { return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; }

// Whether a change made after `now` must get a change time other than
// `changed`. Times without a fraction may come from a file system that
// keeps whole (or even) seconds.
bool Settled(const timespec& changed, const timespec& now) {
    // The margin is 2 seconds for a time without a fraction, otherwise 10 milliseconds. A folder
    // changed at 100.0 s is not settled when listed at 101.5 s, but is at 102.1 s.
    const int64_t grain = changed.tv_nsec == 0 ? 2000000000 : 10000000;
    return Nanoseconds(changed) + grain < Nanoseconds(now);
}

// The folder's names in the order the folder lists them; null when it
// can't be listed.
const std::vector<std::string>* ListFolder(const char* folder) {
    timespec now{};
    // The clock is read before stat and the listing, so a change made while the names are being
    // read counts as later than now.
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    struct stat st;
    if (stat(folder, &st) != 0)
        return nullptr;
    FolderListing* listing = nullptr;
    for (FolderListing& l : g_listings) {
        if (l.folder == folder) {
            listing = &l;
            break;
        }
    }
    // Device and inode catch another folder put under the same name; the times catch names added,
    // removed or renamed within it.
    if (listing && listing->settled && listing->device == st.st_dev && listing->inode == st.st_ino &&
        SameTime(listing->changed, st.st_ctim) && SameTime(listing->modified, st.st_mtim))
        return &listing->names;
    DIR* dir = opendir(folder);
    if (!dir)
        return nullptr;
    if (!listing) {
        // At the limit the whole cache is dropped. That invalidates every listing pointer, but
        // listing is null here and the caller holds the lock.
        if (g_listings.size() >= kMaxListings)
            g_listings.clear();
        g_listings.emplace_back();
        listing = &g_listings.back();
        listing->folder = folder;
    }
    listing->names.clear();
    while (dirent* e = readdir(dir))
        listing->names.emplace_back(e->d_name);
    closedir(dir);
    listing->device = st.st_dev;
    listing->inode = st.st_ino;
    listing->changed = st.st_ctim;
    listing->modified = st.st_mtim;
    listing->settled = Settled(st.st_ctim, now);
    return &listing->names;
}

// Finds a name in a folder without regard to case; false when absent.
bool MatchInFolder(const std::string& folder, const char* name, std::string* found) {
    std::lock_guard<std::mutex> hold(g_listingsLock);
    const std::vector<std::string>* names = ListFolder(folder.empty() ? "." : folder.c_str());
    if (!names)
        return false;
    for (const std::string& n : *names) {
        // Of names that differ only in case, the first in the folder's own order wins.
        if (strcasecmp(n.c_str(), name) == 0) {
            *found = n;
            return true;
        }
    }
    return false;
}

}  // namespace

// Tries the path as given, and only when that fails looks up each part in its folder. A part
// without a match gives null, so the search itself never creates a file under a new name.
std::FILE* OpenFileAnyCase(const char* path, const char* mode) {
    if (!path || !*path)
        return nullptr;
    if (std::FILE* f = std::fopen(path, mode))
        return f;
    // Walk the parts of the path, matching each without regard to case.
    std::string built;
    const char* p = path;
    if (*p == '/') {
        built = "/";
        ++p;
    }
    while (*p) {
        const char* slash = std::strchr(p, '/');
        std::string part = slash ? std::string(p, slash) : std::string(p);
        // Empty parts, "." and ".." are not looked up but passed on as they are: "a//b" grows from
        // "a" to "a/" to "a/b".
        if (!part.empty() && part != "." && part != "..") {
            std::string folder = built.empty() ? std::string(".") : built;
            std::string found;
            if (!MatchInFolder(folder, part.c_str(), &found))
                return nullptr;
            part = found;
        }
        if (!built.empty() && built.back() != '/')
            built += '/';
        built += part;
        if (!slash)
            break;
        p = slash + 1;
    }
    return std::fopen(built.c_str(), mode);
}

// Measures by seeking to the end and back, so the caller's read position is kept. Gives -1 for a
// null file or one that can't be sought.
int64_t OpenFileLength(std::FILE* file) {
    if (!file)
        return -1;
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    const long end = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return end;
}

// ---- SymbolTable -----------------------------------------------------------

SymbolTable::SymbolTable(bool swap) : swap_(swap ? 1 : 0) {}

SymbolTable::~SymbolTable() {
    for (int i = 0; i < count_; ++i) {
        CountedFree(records_[i].name);
        CountedFree(records_[i].value);
    }
}

const char* SymbolTable::Name(int i) const { return i >= 0 && i < count_ ? records_[i].name : nullptr; }
int16_t SymbolTable::Type(int i) const { return i >= 0 && i < count_ ? records_[i].type : 0; }
const uint8_t* SymbolTable::Value(int i) const {
    return i >= 0 && i < count_ ? records_[i].value : nullptr;
}
int32_t SymbolTable::ValueSize(int i) const { return i >= 0 && i < count_ ? records_[i].size : 0; }

// Read has already turned the bytes round where needed, so a plain copy is enough. On failure
// value is left untouched.
bool SymbolTable::IntValue(int i, int32_t* value) const {
    if (i < 0 || i >= count_ || records_[i].type != 256 || records_[i].size != 4)
        return false;
    std::memcpy(value, records_[i].value, 4);
    return true;
}

// The value is a 16-bit count followed by 16-bit elements, so element k lies at byte 2 + 2 * k,
// element 2 at byte 6. Read has checked that the count fits the value.
bool SymbolTable::ListValue(int i, int k, int16_t* value) const {
    if (i < 0 || i >= count_ || (records_[i].type != 512 && records_[i].type != 513))
        return false;
    int16_t n;
    std::memcpy(&n, records_[i].value, 2);
    if (k < 0 || k >= n)
        return false;
    std::memcpy(value, records_[i].value + 2 + 2 * k, 2);
    return true;
}

// Reads from the file's present position. available is the number of bytes left in the entry and
// shrinks with each read, so a damaged length can't lead past the end. After a failure (-1) the
// records already read stay in the table.
int SymbolTable::Read(std::FILE* file, int32_t available) {
    auto read16 = [&](int16_t* v) {
        uint8_t b[2];
        if (available < 2 || !ReadExact(file, b, 2))
            return false;
        available -= 2;
        *v = swap_ ? static_cast<int16_t>(b[0] << 8 | b[1]) : static_cast<int16_t>(b[1] << 8 | b[0]);
        return true;
    };
    auto fail = [](const char* line) {
        DebugPrintf("%s", line);
        return -1;
    };
    int16_t count;
    if (!read16(&count) || count < 0)
        return fail("Error reading symbol table data.\n");
    if (count > kMaxRecords) {
        DebugPrintf("Symbol table of %d records: only the first %d are kept.\n", count, kMaxRecords);
        count = kMaxRecords;
    }
    for (int i = 0; i < count; ++i) {
        int16_t nameLength, type, valueSize;
        // The length leaves out the closing zero byte: a name of 4 characters takes 5 bytes, both
        // in the file and in memory.
        if (!read16(&nameLength) || nameLength < 0 || available < nameLength + 1)
            return fail("Error reading symbol table data.\n");
        char* name = static_cast<char*>(CountedAlloc(static_cast<size_t>(nameLength) + 1));
        if (!name)
            return fail("Not enough memory\n");
        if (!ReadExact(file, name, static_cast<size_t>(nameLength) + 1)) {
            CountedFree(name);
            return fail("Error reading symbol table data.\n");
        }
        available -= nameLength + 1;
        name[nameLength] = 0;
        if (!read16(&type) || !read16(&valueSize) || valueSize < 0 || available < valueSize) {
            CountedFree(name);
            return fail("Error reading symbol table data.\n");
        }
        uint8_t* value = static_cast<uint8_t*>(CountedAlloc(valueSize > 0 ? valueSize : 1));
        if (!value) {
            CountedFree(name);
            return fail("Not enough memory\n");
        }
        if (!ReadExact(file, value, static_cast<size_t>(valueSize))) {
            CountedFree(name);
            CountedFree(value);
            return fail("Error reading symbol table data.\n");
        }
        available -= valueSize;
        // Only the types that IntValue and ListValue read are checked and swapped; other types are
        // kept as raw bytes.
        bool shapeOk = true;
        if (type == 256) {
            shapeOk = valueSize == 4;
            if (shapeOk && swap_) {
                std::swap(value[0], value[3]);
                std::swap(value[1], value[2]);
            }
        } else if (type == 512 || type == 513) {
            // a count k, then k elements
            if (valueSize < 2) {
                shapeOk = false;
            } else {
                // The count is swapped along with the elements, so this must run before k is read.
                if (swap_)
                    for (int32_t at = 0; at + 1 < valueSize; at += 2)
                        std::swap(value[at], value[at + 1]);
                int16_t k;
                std::memcpy(&k, value, 2);
                // A count of 3 needs 2 + 2 * 3 = 8 bytes. A longer value is accepted, a shorter
                // one is not.
                shapeOk = k >= 0 && 2 + 2 * static_cast<int32_t>(k) <= valueSize;
            }
        }
        if (!shapeOk) {
            CountedFree(name);
            CountedFree(value);
            return fail("Error reading symbol table data.\n");
        }
        records_[count_] = Record{name, type, valueSize, value};
        ++count_;
    }
    return 0;
}

// ---- PRF -------------------------------------------------------------------

PRF::PRF() = default;

PRF::~PRF() { Close(); }

// Releases what the pack holds and resets the fields, so the object can be opened anew. It also
// clears up after a ReadDirectory that failed halfway.
void PRF::Close() {
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
    CountedFree(entries_);
    entries_ = nullptr;
    count_ = 0;
    delete symbols_;
    symbols_ = nullptr;
}

bool PRF::Open(const char* path, const char* mode) {
    Close();
    std::snprintf(path_, sizeof path_, "%s", path ? path : "");
    file_ = OpenFileAnyCase(path, mode);
    if (!file_)
        return false;
    if (!ReadDirectory()) {
        DebugPrintf("Resource pack %s is damaged and is not used.\n", path_);
        Close();
        return false;
    }
    return true;
}

// Takes over the file: Close shuts it, also when the directory turns out to be damaged. Reading
// starts at the beginning of the file, wherever the stream stood.
bool PRF::OpenStream(std::FILE* file) {
    Close();
    std::snprintf(path_, sizeof path_, "%s", "(stream)");
    file_ = file;
    if (!file_)
        return false;
    if (!ReadDirectory()) {
        DebugPrintf("Resource pack %s is damaged and is not used.\n", path_);
        Close();
        return false;
    }
    return true;
}

// Entries marked bad are given here too, though FindEntry passes over them.
bool PRF::EntryAt(int i, uint32_t* code, int32_t* number) const {
    if (i < 0 || i >= count_)
        return false;
    *code = entries_[i].code;
    *number = entries_[i].number;
    return true;
}

// The 24-byte header gives the place of the directory: 8 bytes with the count and the name flag,
// then 16 bytes per entry. On false, fields may be half filled, and the callers clear them with
// Close.
bool PRF::ReadDirectory() {
    const int64_t length = OpenFileLength(file_);
    if (length < 24 || length > INT32_MAX)
        return false;
    fileSize_ = static_cast<int32_t>(length);
    std::fseek(file_, 0, SEEK_SET);
    if (!ReadExact(file_, header_, 24))
        return false;
    // Loaded low byte first in any case: the bytes 1 0 0 0 give 1, while 0 0 0 1 give 0x01000000
    // and mark a swapped pack.
    const uint32_t mark = Load32(header_, false);
    if (mark == 1)
        swapped_ = false;
    else if (mark == 0x01000000u)
        swapped_ = true;
    else
        return false;
    const bool big = swapped_ ? std::endian::native == std::endian::little
                              : std::endian::native == std::endian::big;
    if (LoadCode(header_ + 4) != FourCC('P', 'R', 'F', 0) || Load32(header_ + 8, big) != 2)
        return false;
    const uint32_t dirSize = Load32(header_ + 16, big);
    const uint32_t dirOffset = Load32(header_ + 20, big);
    // The subtraction can't wrap, as dirOffset is already known to lie within the file; a sum of
    // the two could.
    if (dirSize < 8 || dirOffset > static_cast<uint32_t>(fileSize_) ||
        dirSize > static_cast<uint32_t>(fileSize_) - dirOffset)
        return false;

    uint8_t head[8];
    if (std::fseek(file_, static_cast<long>(dirOffset), SEEK_SET) != 0 || !ReadExact(file_, head, 8))
        return false;
    const uint32_t n = Load32(head, big);
    named_ = Load32(head + 4, big) != 0;
    // Dividing avoids the overflow that n * 16 could have. A directory of 40 bytes has room for
    // (40 - 8) / 16 = 2 entries, so a count of 3 is refused.
    if (n > (dirSize - 8) / 16)
        return false;
    count_ = static_cast<int>(n);
    entries_ = static_cast<Entry*>(CountedAlloc(sizeof(Entry) * (n ? n : 1)));
    if (!entries_)
        return false;
    int bad = 0;
    for (uint32_t i = 0; i < n; ++i) {
        uint8_t e[16];
        if (!ReadExact(file_, e, 16))
            return false;
        Entry& entry = entries_[i];
        entry.code = LoadCode(e);
        entry.number = static_cast<int32_t>(Load32(e + 4, big));
        entry.offset = static_cast<int32_t>(Load32(e + 8, big));
        entry.size = static_cast<int32_t>(Load32(e + 12, big));
        // A named entry's data ends one byte behind offset + size.
        const int64_t end = int64_t(entry.offset) + entry.size + (named_ ? 1 : 0);
        // A bad entry keeps its slot and the rest of the pack stays usable. end is 64-bit because
        // offset plus size can exceed 32 bits.
        entry.bad = entry.offset < 0 || entry.size < 0 || end > fileSize_;
        if (entry.bad)
            ++bad;
    }
    if (bad)
        DebugPrintf("Resource pack %s: %d entries lie outside the file and are not used.\n", path_, bad);

    // LocateEntry leaves the file at the entry's first data byte, where Read starts, so nothing
    // may move the file between the two calls. A missing or damaged table does not fail the pack.
    if (swapped_) {
        symbols_ = new SymbolTable(true);
        int32_t offset, size;
        if (!LocateEntry(FourCC('S', 'Y', 'M', 'B'), 1, &offset, &size))
            DebugPrintf("Symbol Table resource not found.\n");
        else if (symbols_)
            symbols_->Read(file_, size);
    }
    return true;
}

// Returns count_ when nothing fits. Among duplicates the first usable entry wins, so a bad one
// gives way to a later good one.
int PRF::FindEntry(uint32_t code, int32_t number) const {
    for (int i = 0; i < count_; ++i)
        if (entries_[i].code == code && entries_[i].number == number && !entries_[i].bad)
            return i;
    return count_;
}

// On success the file stands at the first data byte, behind the name if there is one. offset and
// length are set only then.
std::FILE* PRF::LocateEntry(uint32_t code, int32_t number, int32_t* offset, int32_t* length) {
    if (!file_)
        return nullptr;
    const int i = FindEntry(code, number);
    if (i >= count_)
        return nullptr;
    int32_t at = entries_[i].offset;
    int32_t size = entries_[i].size;
    if (std::fseek(file_, at, SEEK_SET) != 0)
        return nullptr;
    if (named_) {
        // The name: bytes up to a zero byte, no longer than the entry.
        for (;;) {
            const int c = std::fgetc(file_);
            if (c == EOF || size < 0) {
                DebugPrintf("Resource pack %s: the name of entry %d has no end.\n", path_, number);
                return nullptr;
            }
            // at moves past the name and its zero byte, while size loses only the name. An entry
            // at 100 with size 10 and the name AB has its data at 103 with length 8.
            ++at;
            if (c == 0)
                break;
            --size;
        }
        if (size < 0) {
            DebugPrintf("Resource pack %s: the name of entry %d has no end.\n", path_, number);
            return nullptr;
        }
    }
    *offset = at;
    *length = size;
    return file_;
}

// On success the caller owns the block, which comes from CountedAlloc; on failure block is null
// and length 0. The name is not part of the data.
bool PRF::ReadEntry(uint32_t code, int32_t number, uint8_t** block, int32_t* length) {
    *block = nullptr;
    *length = 0;
    int32_t offset, size;
    if (!LocateEntry(code, number, &offset, &size))
        return false;
    // An entry without data still gets a block of one byte, so success always comes with a block
    // that is not null.
    uint8_t* data = static_cast<uint8_t*>(CountedAlloc(size > 0 ? static_cast<size_t>(size) : 1));
    if (!data)
        return false;
    if (std::fseek(file_, offset, SEEK_SET) != 0 ||
        (size > 0 && !ReadExact(file_, data, static_cast<size_t>(size)))) {
        CountedFree(data);
        DebugPrintf("Resource pack %s: entry %d can't be read.\n", path_, number);
        return false;
    }
    *block = data;
    *length = size;
    return true;
}
