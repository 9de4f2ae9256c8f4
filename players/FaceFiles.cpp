/*
 * Saves faces as small fixed-size files in one folder and reads the parts file that lists the
 * pictures a face can be built from. FaceRecord converts a face to bytes and back, and the file
 * functions check a name before they build a path from it. FMResourceManager loads the parts file
 * when constructed and then answers by part and index, with clothing depending on the torso.
 * FaceSettings holds the saved faces in memory, and removing a face there deletes its file as
 * well.
 */
#include "players/FaceFiles.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Debug.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"
#include "shell/UserRecord.h"

namespace {

constexpr const char* kFolder = "facemaker";
constexpr const char* kPartsFile = "facemaker/facemaker.ini";
constexpr const char* kExtension = ".fac";

// Offsets of the record.
constexpr int kSkinAt = 48;
// The offsets leave room for 12 parts: 4-byte pictures in bytes 0 to 47, the skin at 48, x shifts
// from 49 to 60, y shifts from 61 to 72, then the reserved bytes. Changing the number of parts
// would move them all.
constexpr int kShiftXAt = 49;
constexpr int kShiftYAt = 61;
constexpr int kReservedAt = 73;

// Accepts -1, the value GetPicture gives when there is no picture.
bool ValidPicture(int32_t p) { return p >= -1 && p <= kMaxFacePicture; }

// The lengths are compared first, so the pointer never starts before s.
bool EndsWith(const char* s, const char* end) {
    size_t n = std::strlen(s), m = std::strlen(end);
    return n >= m && std::strcmp(s + n - m, end) == 0;
}

}  // namespace

// ---- the record -----------------------------------------------------------------------

void FaceRecord::Store(uint8_t* out) const {
    for (int i = 0; i < kFaceParts; ++i)
        rec::SetI32(out + 4 * i, parts[i]);
    out[kSkinAt] = skin;
    for (int i = 0; i < kFaceParts; ++i) {
        // A negative shift survives the trip: -3 is stored as 253, and the cast in Load turns it
        // back into -3.
        out[kShiftXAt + i] = static_cast<uint8_t>(shiftX[i]);
        out[kShiftYAt + i] = static_cast<uint8_t>(shiftY[i]);
    }
    std::memcpy(out + kReservedAt, reserved, sizeof reserved);
}

// Every check comes before the first assignment, so a refused buffer leaves the record as it was.
// The size must match exactly; shorter and longer data both fail.
bool FaceRecord::Load(const uint8_t* bytes, size_t size) {
    if (!bytes || size != kFaceRecordSize || bytes[kSkinAt] >= kFaceSkins)
        return false;
    for (int i = 0; i < kFaceParts; ++i)
        if (!ValidPicture(rec::GetI32(bytes + 4 * i)))
            return false;
    for (int i = 0; i < kFaceParts; ++i)
        parts[i] = rec::GetI32(bytes + 4 * i);
    skin = bytes[kSkinAt];
    for (int i = 0; i < kFaceParts; ++i) {
        shiftX[i] = static_cast<int8_t>(bytes[kShiftXAt + i]);
        shiftY[i] = static_cast<int8_t>(bytes[kShiftYAt + i]);
    }
    std::memcpy(reserved, bytes + kReservedAt, sizeof reserved);
    return true;
}

// The reserved bytes are not compared, so faces that differ only there count as the same.
bool FaceRecord::SameFace(const FaceRecord& other) const {
    return std::memcmp(parts, other.parts, sizeof parts) == 0 && skin == other.skin &&
           std::memcmp(shiftX, other.shiftX, sizeof shiftX) == 0 &&
           std::memcmp(shiftY, other.shiftY, sizeof shiftY) == 0;
}

// ---- the face folder ------------------------------------------------------------------

const char* FaceFolder() { return kFolder; }

// Only a plain name inside the face folder passes: separators are refused, and so is a leading
// dot, which also rules out "." and "..". The extension is case-sensitive, so "a.fac" passes and
// "a.FAC" does not.
bool IsFaceFileName(const char* name) {
    if (!name || !name[0] || name[0] == '.' || std::strlen(name) > static_cast<size_t>(kFaceFileNameMax))
        return false;
    for (const char* p = name; *p; ++p)
        if (*p == '/' || *p == '\\' || static_cast<unsigned char>(*p) < 32 || *p == 127)
            return false;
    return EndsWith(name, kExtension) && std::strlen(name) > std::strlen(kExtension);
}

bool FaceFilePath(const char* fileName, char* out, size_t size) {
    if (!out || size == 0)
        return false;
    out[0] = 0;
    if (!IsFaceFileName(fileName))
        return false;
    int n = std::snprintf(out, size, "%s/%s", kFolder, fileName);
    // snprintf returns the length it needed, so a value of size or more means the path was cut. A
    // cut path could name a different file, hence the empty result.
    if (n < 0 || static_cast<size_t>(n) >= size) {
        out[0] = 0;
        return false;
    }
    return true;
}

bool ReadFaceFile(const char* fileName, FaceRecord* out) {
    char path[64];
    if (!out || !FaceFilePath(fileName, path, sizeof path))
        return false;
    std::FILE* f = std::fopen(path, "rb");
    if (!f)
        return false;
    // The spare byte exposes files that are too long: they fill it, and Load then refuses the
    // size. Without it an oversized file would look like a valid one.
    uint8_t bytes[kFaceRecordSize + 1];
    size_t got = std::fread(bytes, 1, sizeof bytes, f);
    std::fclose(f);
    if (!out->Load(bytes, got)) {
        DebugPrintf("FACES: %s is not a face file (%zu bytes)\n", fileName, got);
        return false;
    }
    return true;
}

bool WriteFaceFile(const char* fileName, const FaceRecord& record) {
    char path[64];
    if (!FaceFilePath(fileName, path, sizeof path))
        return false;
    mkdir(kFolder, 0777);   // an existing folder is fine
    uint8_t bytes[kFaceRecordSize];
    record.Store(bytes);
    return WriteFileAtomically(path, bytes, sizeof bytes);
}

void DeleteFaceFile(const char* fileName) {
    char path[64];
    if (FaceFilePath(fileName, path, sizeof path))
        std::remove(path);
}

// Only tests that the file opens; its content may still be refused by ReadFaceFile.
bool FaceFileExists(const char* fileName) {
    char path[64];
    if (!FaceFilePath(fileName, path, sizeof path))
        return false;
    std::FILE* f = std::fopen(path, "rb");
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

// The names are collected and the folder is closed before the first callback, so the callback may
// add or delete files. A null callback just counts, and a folder that cannot be opened counts as
// empty.
int ListFaceFiles(void (*found)(const char*, void*), void* context) {
    DIR* d = opendir(kFolder);
    if (!d)
        return 0;
    std::vector<std::string> names;
    while (dirent* e = readdir(d)) {
        if (!IsFaceFileName(e->d_name))
            continue;
        std::string path = std::string(kFolder) + "/" + e->d_name;
        // Only regular files of exactly the record's size are listed; their bytes are not checked
        // until the face is read.
        struct stat st;
        if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == kFaceRecordSize)
            names.emplace_back(e->d_name);
    }
    closedir(d);
    // readdir promises no order, so sorting keeps the faces in the same sequence from one listing
    // to the next.
    std::sort(names.begin(), names.end());
    if (found)
        for (const std::string& n : names)
            found(n.c_str(), context);
    return static_cast<int>(names.size());
}

int CountSavedFaces() { return ListFaceFiles(nullptr, nullptr); }

// ---- the parts file -----------------------------------------------------------------

namespace {

// The order is fixed by ListOf, which takes parts from the head on from entry part - 1. Clothing
// has no entry here because each torso carries its own list.
const char* const kSections[11] = {"TORSO", "HEAD",  "LEYE",  "REYE",       "HAIR",   "NOSE",
                                   "MOUTH", "LBROW", "RBROW", "FACIALHAIR", "GLASSES"};

// A ranged item "a-b" may name at most this many keys beyond its first.
constexpr long kMaxRange = 256;

// Stricter than ValidPicture: 0 is refused, and Lookup returns 0 for a key that the file lacks.
bool ValidPiece(int32_t p) { return p >= 1 && p <= kMaxFacePicture; }

// A full list drops further pictures silently. An entry the list does not accept is freed here,
// since nothing else would hold it.
void AddPicture(List& list, int32_t picture) {
    if (list.Count() >= kMaxFacePieces)
        return;
    auto* entry = new ResNumber(picture);
    if (entry && !list.Add(entry))
        delete entry;
}

// The CLOTHING keys of one torso value, after the torso's number and its
// separator: single keys and ranges, separated by blanks (empty items are
// passed over).
class ClothingReader {
public:
    explicit ClothingReader(const char* path) : section_(path, "CLOTHING") {}

    // Splits at spaces only, and runs of spaces produce no empty items.
    void Read(const char* items, List& out) {
        const char* p = items;
        while (*p) {
            while (*p == ' ')
                ++p;
            const char* end = p;
            while (*end && *end != ' ')
                ++end;
            if (end > p)
                Item(std::string(p, static_cast<size_t>(end - p)), out);
            p = end;
        }
    }

private:
    // Handles one key or a range. For "3-6", Key reads 3 and stops at the dash, the second call
    // reads 6, and the loop looks up keys 3, 4, 5 and 6.
    void Item(const std::string& item, List& out) {
        const char* rest = item.c_str();
        long a = 0;
        if (!Key(rest, &a))
            return;
        long b = a;
        if (*rest == '-') {
            ++rest;
            // A range must start at 1 or above and must not run backwards. From key 1 the widest
            // one allowed is 1-257, a difference of 256.
            if (!Key(rest, &b) || a < 1 || b < a || b - a > kMaxRange) {
                DebugPrintf("FACES: clothing range %s ignored\n", item.c_str());
                return;
            }
        }
        // Leftover text such as the x in "3x" discards the whole item instead of using the part
        // that was read.
        if (*rest) {
            DebugPrintf("FACES: clothing item %s ignored\n", item.c_str());
            return;
        }
        for (long n = 0; n <= b - a && out.Count() < kMaxFacePieces; ++n) {
            int32_t picture = Lookup(a + n);
            if (ValidPiece(picture))
                AddPicture(out, picture);
        }
    }

    // A key of section "CLOTHING" at text (digits after an optional sign,
    // no more than a key name can hold); text moves past it.
    static bool Key(const char*& text, long* key) {
        const char* p = text;
        // Steps over a sign if there is one and notes whether it was a minus.
        bool negative = *p == '-' || *p == '+' ? *p++ == '-' : false;
        if (*p < '0' || *p > '9')
            return false;
        long v = 0;
        for (; *p >= '0' && *p <= '9'; ++p) {
            v = v * 10 + (*p - '0');
            // Tested after each digit, so a long run of digits stops early; text and key are then
            // left unchanged.
            if (v > INT_MAX)
                return false;
        }
        *key = negative ? -v : v;
        text = p;
        return true;
    }

    // Each key is read from the file at most once per reader, and absent keys are remembered too,
    // as 0. The name is rebuilt from the number, so "007" in an item looks up key "7".
    int32_t Lookup(long key) {
        auto it = known_.find(key);
        if (it != known_.end())
            return it->second;
        char name[24];
        std::snprintf(name, sizeof name, "%ld", key);
        int32_t v = section_.GetInt(name, 0);
        known_[key] = v;
        return v;
    }

    IniFile section_;
    // Shared by all torsos of one load, which often name the same clothing keys.
    std::unordered_map<long, int32_t> known_;
};

// Where the clothing of a torso value begins: past the number and one
// separator character.
const char* ClothingItems(const char* value) {
    // For "12 3-6 9" this skips the 12 and one separator and returns "3-6 9". A value of just "12"
    // gives an empty string, so that torso has no clothing.
    const char* p = value;
    while (*p == ' ' || *p == '\t')
        ++p;
    if (*p == '+' || *p == '-')
        ++p;
    while (*p >= '0' && *p <= '9')
        ++p;
    return *p ? p + 1 : p;
}

}  // namespace

FMResourceManager::FMResourceManager() { Read(kPartsFile); }

FMResourceManager::FMResourceManager(const char* path) { Read(path); }

void FMResourceManager::Read(const char* path) {
    if (!path)
        return;
    // Opened only to see that the file is there; without it all lists stay empty.
    std::FILE* f = std::fopen(path, "rb");
    if (!f)
        return;
    std::fclose(f);
    ClothingReader clothing(path);
    for (int list = 0; list < 11; ++list) {
        IniFile section(path, kSections[list]);
        // Keys run 1, 2, 3 and so on, and the first absent or invalid one ends the section: with
        // keys 1, 2 and 4, only the first two are loaded.
        for (int key = 1; lists_[list].Count() < kMaxFacePieces; ++key) {
            char name[12];
            std::snprintf(name, sizeof name, "%d", key);
            char value[256];
            section.GetString(name, "", value, sizeof value);
            int32_t picture = LeadingNumber(value);
            if (!ValidPiece(picture))
                break;
            AddPicture(lists_[list], picture);
            // Only torso values carry clothing after their number; it goes to the torso just
            // added, the last in the list.
            if (list == 0)
                if (auto* torso = static_cast<ResNumber*>(lists_[0].At(lists_[0].Count() - 1)))
                    clothing.Read(ClothingItems(value), torso->Clothing());
        }
    }
}

// The torso is given by its picture number, not its index, and matters only for clothing. Null
// means an unknown part or torso, which the callers turn into -1 or a count of 0.
const List* FMResourceManager::ListOf(int part, int32_t torso) const {
    if (part == FACE_TORSO)
        return &lists_[0];
    if (part == FACE_CLOTHING) {
        int at = IndexOfTorso(torso);
        return at < 0 ? nullptr : &static_cast<const ResNumber*>(lists_[0].At(at))->Clothing();
    }
    if (part >= FACE_HEAD && part < kFaceParts)
        return &lists_[part - 1];
    return nullptr;
}

int32_t FMResourceManager::GetPicture(int part, int index, int32_t torso) const {
    const List* list = ListOf(part, torso);
    const auto* entry = list ? static_cast<const ResNumber*>(list->At(index)) : nullptr;
    return entry ? entry->Picture() : -1;
}

int FMResourceManager::GetCount(int part, int32_t torso) const {
    const List* list = ListOf(part, torso);
    return list ? list->Count() : 0;
}

// With duplicate pictures the first one is returned.
int FMResourceManager::IndexOf(int part, int32_t picture, int32_t torso) const {
    const List* list = ListOf(part, torso);
    for (int i = 0; list && i < list->Count(); ++i)
        if (static_cast<const ResNumber*>(list->At(i))->Picture() == picture)
            return i;
    return -1;
}

int FMResourceManager::IndexOfTorso(int32_t picture) const {
    for (int i = 0; i < lists_[0].Count(); ++i)
        if (static_cast<const ResNumber*>(lists_[0].At(i))->Picture() == picture)
            return i;
    return -1;
}

// ---- the saved faces ----------------------------------------------------------------

FaceSettings::FaceSettings() { Refresh(); }

// Replaces all items, so pointers obtained from GetName or GetRecord must not be kept across a
// call. ListFaceFiles takes a plain function pointer, so the object travels as the context
// argument. The result counts the files found.
int FaceSettings::Refresh() {
    items_.DeleteAll();
    return ListFaceFiles([](const char* name, void* self) { static_cast<FaceSettings*>(self)->AddFace(name); }, this);
}

void FaceSettings::AddFace(const char* fileName) {
    if (!IsFaceFileName(fileName))
        return;
    // IndexOf gives -1 for a new name and ItemAt then has to return null. A known name keeps its
    // item and is only read again.
    FaceListItem* item = ItemAt(IndexOf(fileName));
    if (!item) {
        item = new FaceListItem;
        if (!item)
            return;
        std::snprintf(item->name, sizeof item->name, "%s", fileName);
        if (!items_.Add(item)) {
            delete item;
            return;
        }
    }
    // If the read fails, Load has changed nothing: a known face keeps its earlier record and a new
    // one its initial values.
    ReadFaceFile(fileName, &item->record);
}

const char* FaceSettings::GetName(int index) const {
    FaceListItem* item = ItemAt(index);
    return item ? item->name : "";
}

const FaceRecord* FaceSettings::GetRecord(int index) const {
    FaceListItem* item = ItemAt(index);
    return item ? &item->record : nullptr;
}

int FaceSettings::IndexOf(const char* fileName) const {
    if (!fileName || !fileName[0])
        return -1;
    for (int i = 0; i < items_.Count(); ++i)
        if (std::strcmp(ItemAt(i)->name, fileName) == 0)
            return i;
    return -1;
}

// Copies the record held in memory without reading the file again; out is untouched on failure.
bool FaceSettings::GetFace(const char* fileName, FaceRecord* out) const {
    FaceListItem* item = ItemAt(IndexOf(fileName));
    if (!item || !out || !FileExists(fileName))
        return false;
    *out = item->record;
    return true;
}

void FaceSettings::RemoveFace(const char* fileName) {
    int index = IndexOf(fileName);
    if (index >= 0)
        RemoveAt(index);
}

// Deletes the face's file as well as its entry. The item is freed last because its name is still
// needed to find the file.
void FaceSettings::RemoveAt(int index) {
    FaceListItem* item = ItemAt(index);
    if (!item)
        return;
    items_.RemoveAt(index);
    DeleteFaceFile(item->name);
    delete item;
}
