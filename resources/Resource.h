#pragma once
// Resources: typed, numbered data found as loose files or in packs, loaded
// into typed objects, cached with a reference count and purged when memory
// runs short.
//
// Search order of a resource n of extension EXT: resource/n.EXT,
// resource/optional/n.EXT, ./n.EXT, ./optional/n.EXT, then the packs of the
// manager, the last opened first.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/Object.h"
#include "platform/RunServices.h"
#include "resources/ResourceTypes.h"

class ResourceManager;
class PRF;
class Resource;

// Makes the typed object of a resource (a sprite, a sound) that the
// manager finds and caches.
using ResourceMaker = Resource* (*)(int number, ResourceManager* manager);
// The maker Get uses for a type when its caller passes none.
void SetResourceMaker(int type, ResourceMaker maker);

class Resource : public Object {
public:
    // loadNow 1: find and load the data; 0: find it and keep its file open
    // (open-file mode, for streaming). A null manager means the main one.
    Resource(int type, int number, ResourceManager* manager = nullptr, int loadNow = 1);
    // A resource holding a copy of the given bytes (tools, tests).
    Resource(int type, const void* data, int32_t size);
    ~Resource() override;

    // The data, or null when nothing was loaded.
    virtual void* GetData();
    // Its manager's last reference was given back; it stays cached.
    virtual void LastReferenceReleased() {}
    int32_t GetSize() const { return size_; }

    int GetType() const { return type_; }
    void SetType(int type) { type_ = type; }
    int GetNumber() const { return number_; }
    ResourceManager* GetManager() const { return manager_; }

    // Open-file mode: the file (null when nothing was found), the offset of
    // the data in it and its length. A pack's file is shared with its other
    // entries, so seek before every read.
    std::FILE* GetFile() const { return file_; }
    int32_t GetFileOffset() const { return fileOffset_; }
    int32_t GetFileLength() const { return fileLength_; }
    bool OwnsFile() const { return ownsFile_; }

protected:
    // Frees the loaded bytes (a sound keeps only its samples); size stays.
    void FreeData();
    const uint8_t* Bytes() const { return data_; }
    // Drops the data of a resource found to be damaged: it counts as found
    // nowhere.
    void Discard();

private:
    void Load();
    void Locate();

    int type_;
    int number_;
    ResourceManager* manager_;
    int32_t size_ = 0;
    uint8_t* data_ = nullptr;   // counted block, owned
    std::FILE* file_ = nullptr;
    int32_t fileOffset_ = 0;
    int32_t fileLength_ = 0;
    bool ownsFile_ = false;
};

class ResourceManager : public VResourceCache {
public:
    // Opens every pack of the fixed list found in "resource" and ".", the
    // packs of "." searched first and later names before earlier ones.
    ResourceManager();
    ~ResourceManager() override;

    // The cached resource with one more reference, or a new one with count
    // 1: the maker's object (the one passed, else the type's), or a plain
    // resource without one. A resource found nowhere still
    // comes back (no data, size 0); null only when memory for the object
    // can't be had.
    Resource* Get(int type, int number, ResourceMaker maker = nullptr);
    // Gives back one reference; the resource stays cached at count 0 until
    // a purge frees it.
    void Release(Resource* resource);
    // Frees unreferenced resources, oldest first, while BytesInUse is above
    // the budget; budget 0 frees every one of them, without log lines.
    void Purge(int32_t budget) override;
    // Reads the PAL resource of the number into the palette.
    void LoadPalette(int number, Palette* palette) override;

    // Adds an opened pack in front of the others (it is searched first).
    void AddPack(PRF* pack);
    int PackCount() const;
    // The pack searched i-th (0 first).
    PRF* PackAt(int i) const;

    // The first pack in search order holding the entry.
    bool ReadFromPacks(int type, int number, uint8_t** block, int32_t* length);
    std::FILE* LocateInPacks(int type, int number, int32_t* offset, int32_t* length);

    int CachedCount() const;
    // The count of the cached resource; -1 when it isn't cached.
    int ReferenceCount(const Resource* resource) const;

    // Tells the player which of the program's own packs did not open, in one
    // box, with a debug line for each; each pack is told of once. The number
    // of packs told of.
    int ReportMissingPacks();

private:
    struct Node;
    struct PackNode;
    void Unindex(Node* gone);
    Node* first_ = nullptr;
    Node* last_ = nullptr;
    PackNode* packs_ = nullptr;
    uint64_t opened_ = 0;     // bit i: kPackNames[i] opened
    uint64_t reported_ = 0;   // bit i: its absence was told
};

// The names of the packs the manager looks for, in opening order, and the
// folders it looks in.
extern const char* const kPackNames[];
extern const int kPackNameCount;
// The names among them that hold the program's own resources.
extern const char* const kProgramPackNames[];
extern const int kProgramPackNameCount;

// Every manager also adds itself to the application's list of resource
// managers while the application exists; OutputResources and ListResources
// (platform/System.h) steer the loading of loose files.
//
// The main resource manager (the application's): the first one made that
// still exists; null when none does.
ResourceManager* MainResourceManager();
// Runs Purge(budget) on every resource manager, first made first, while
// BytesInUse is above the budget. Never starts inside another purge.
void PurgeAllResourceManagers(int32_t budget);

// The bytes of resource NUMBER of the type from the first place Get finds
// them (the loose files, then the manager's packs), read into a plain
// vector outside the counted memory: for a resource that reads its bytes
// again instead of keeping them. False when they are found nowhere or can't
// be read.
bool ReadResourceBytes(int type, int number, ResourceManager* manager, std::vector<uint8_t>* out);

// Called at the start of every Get (the sound output's periodic service).
using ResourceServiceHook = void (*)();
void SetResourceServiceHook(ResourceServiceHook hook);

