/*
 * Finds resource bytes in loose files or packs and caches the objects made from them, per manager.
 * Get looks in the index; on a miss it runs a maker or builds a plain Resource, whose Load tries
 * OpenLoose and then calls back into the manager's ReadFromPacks. Locate and ReadResourceBytes
 * search the same places through LocateResource, but yield an open file or a plain vector. Release
 * lowers a count and frees no node; Purge deletes nodes at count 0. A manager's linked list and
 * its side-table index describe the same nodes and must change together.
 */
#include "resources/Resource.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>

#include "platform/Application.h"
#include "platform/Debug.h"
#include "platform/List.h"
#include "platform/MessageBox.h"
#include "platform/Palette.h"
#include "platform/SideTable.h"
#include "platform/System.h"
#include "resources/Prf.h"

// A name's position here is its bit in opened_ and reported_, so the table can't grow past 64
// names.
const char* const kPackNames[] = {
    "chars.prf",   "custom.prf",  "common.prf",   "common2o.prf", "gen1.prf",    "gen2.prf",
    "gensyncs.prf", "habits.prf", "blinks.prf",   "board3.prf",   "brd1.prf",    "brd2.prf",
    "brd3.prf",    "brdsyncs.prf", "nbsyncs.prf", "pemb5.prf",    "crd1.prf",    "crd2.prf",
    "crd3.prf",    "crdsyncs.prf", "ncsyncs.prf", "common1.prf",  "casino2.prf", "qdv3demo.prf",
    "korvante.prf", "1000000.prf", "1000001.prf", "1000002.prf",  "1000003.prf", "1000004.prf",
    "1000005.prf", "1000006.prf", "1000007.prf",  "1000008.prf",  "1000009.prf", "zvpoker3.prf",
    "qdv2inet.prf", "qlx2inet.prf"};
const int kPackNameCount = sizeof kPackNames / sizeof kPackNames[0];

const char* const kProgramPackNames[] = {
    "chars.prf",  "custom.prf", "common.prf", "common2o.prf", "gen1.prf", "gen2.prf", "gensyncs.prf",
    "habits.prf", "blinks.prf", "board3.prf", "crd1.prf",     "crd2.prf", "crd3.prf"};
const int kProgramPackNameCount = sizeof kProgramPackNames / sizeof kProgramPackNames[0];

namespace {

const char* const kSearchFolders[] = {"resource", "."};

ResourceServiceHook g_service = nullptr;

// Of a manager: its cache nodes by type and number and by resource, so Get
// and Release find a node without walking the list.
struct NodeIndex {
    std::unordered_map<uint64_t, void*> byKey;
    std::unordered_map<const Resource*, void*> byResource;
};

// The type fills the upper half and the number the lower: type 2, number 5 gives
// 0x0000000200000005. Going through uint32_t keeps a negative number from sign-extending over the
// type's half.
uint64_t NodeKey(int type, int number) {
    return static_cast<uint64_t>(static_cast<uint32_t>(type)) << 32 | static_cast<uint32_t>(number);
}

// The table is made on first use and never deleted, so a manager destroyed during program exit can
// still reach it.
SideTable<ResourceManager, NodeIndex>& NodeIndexes() {
    static auto* indexes = new SideTable<ResourceManager, NodeIndex>;
    return *indexes;
}

NodeIndex& IndexOf(const ResourceManager* m) { return NodeIndexes().Of(m); }

// The index is keyed by the manager's address. Without this, a later manager at the same address
// would find nodes already deleted.
void ForgetIndex(const ResourceManager* m) { NodeIndexes().Forget(m); }

// Every live manager, first made first.
constexpr int kMaxManagers = 16;
ResourceManager* g_managers[kMaxManagers];
int g_managerCount = 0;
bool g_purging = false;

// A manager made when the array is full isn't entered; it still works by itself, and Unregister
// then finds nothing to take out.
void Register(ResourceManager* m) {
    if (g_managerCount < kMaxManagers)
        g_managers[g_managerCount++] = m;
}

void Unregister(ResourceManager* m) {
    for (int i = 0; i < g_managerCount; ++i) {
        if (g_managers[i] == m) {
            // Closing the gap by shifting keeps the order of creation, which MainResourceManager
            // relies on when it takes slot 0.
            for (int j = i + 1; j < g_managerCount; ++j)
                g_managers[j - 1] = g_managers[j];
            --g_managerCount;
            return;
        }
    }
}

// folder/name, or the bare name for ".".
void JoinPath(char* out, size_t size, const char* folder, const char* name) {
    if (std::strcmp(folder, ".") == 0)
        std::snprintf(out, size, "%s", name);
    else
        std::snprintf(out, size, "%s/%s", folder, name);
}

// Opens the first loose file of the resource: folder/n.EXT, then
// folder/optional/n.EXT, for each search folder. *name gets n.EXT.
std::FILE* OpenLoose(int type, int number, char* name, size_t nameSize) {
    // With number 12 and extension WAV, the tries are resource/12.WAV, resource/optional/12.WAV,
    // 12.WAV and optional/12.WAV.
    std::snprintf(name, nameSize, "%d.%s", number, ResourceTypeExtension(type));
    char optional[64];
    std::snprintf(optional, sizeof optional, "optional/%s", name);
    for (const char* folder : kSearchFolders) {
        char path[300];
        JoinPath(path, sizeof path, folder, name);
        if (std::FILE* f = OpenFileAnyCase(path, "rb"))
            return f;
        JoinPath(path, sizeof path, folder, optional);
        if (std::FILE* f = OpenFileAnyCase(path, "rb"))
            return f;
    }
    return nullptr;
}

void ListLine(int type, int number) {
    if (!ListResources)
        return;
    if (type == RES_WAVE)
        DebugPrintf("file 'WAVE' (%d) \"..\\resource\\%d.WAV\"\n", number, number);
    else if (type == RES_TEX)
        DebugPrintf("file 'TEX ' (%d) \"..\\resource\\%d.TEX\"\n", number, number);
    else
        DebugPrintf("unknown resource type\n");
}

// Copies a loaded loose file into "prfout" unless a file of that name is
// already there; the copy appears whole or not at all.
void CopyToPrfout(const char* name, const uint8_t* data, int32_t size) {
    char temp[320], target[320];
    std::snprintf(target, sizeof target, "prfout/%s", name);
    if (access(target, F_OK) == 0)
        return;
    // The temporary file is made in prfout itself because link() can't cross file systems. If the
    // folder doesn't exist, mkstemp fails and no copy is made.
    std::snprintf(temp, sizeof temp, "prfout/.%s.XXXXXX", name);
    const int fd = mkstemp(temp);
    if (fd < 0)
        return;
    bool ok = true;
    // write() may take fewer bytes than asked, so the loop goes on from what was written. Size 0
    // skips the loop and leaves an empty copy.
    for (int32_t done = 0; ok && done < size;) {
        const ssize_t n = write(fd, data + done, static_cast<size_t>(size - done));
        ok = n > 0;
        done += ok ? static_cast<int32_t>(n) : 0;
    }
    // close() comes first in the expression so that it runs even after a failed write; its own
    // failure also keeps the copy from being linked.
    ok = close(fd) == 0 && ok;
    // link() never replaces an existing name.
    if (ok)
        link(temp, target);
    // After a successful link the data lives on under the target name; after a failure this
    // removes the partial file.
    unlink(temp);
}

}  // namespace

void SetResourceServiceHook(ResourceServiceHook hook) { g_service = hook; }

ResourceManager* MainResourceManager() { return g_managerCount ? g_managers[0] : nullptr; }

// A call made while a purge is already running returns at once, so no manager's list is changed by
// a second walk in the middle of the first. BytesInUse is tested again before each manager, so
// later ones are left alone once the budget is met.
void PurgeAllResourceManagers(int32_t budget) {
    if (g_purging)
        return;
    g_purging = true;
    for (int i = 0; i < g_managerCount && BytesInUse > budget; ++i)
        g_managers[i]->Purge(budget);
    g_purging = false;
}

// ---- Resource --------------------------------------------------------------

Resource::Resource(int type, int number, ResourceManager* manager, int loadNow)
    : type_(type), number_(number), manager_(manager ? manager : MainResourceManager()) {
    // Number 0 is never looked up: the object stays without data or file.
    if (number == 0)
        return;
    if (loadNow)
        Load();
    else
        Locate();
}

Resource::Resource(int type, const void* data, int32_t size)
    : type_(type), number_(0), manager_(nullptr) {
    if (!data || size < 0)
        return;
    // Empty input still gets a one-byte block, so GetData returns non-null for an empty resource
    // and null only where there is no data. If the allocation fails, size_ stays 0.
    data_ = static_cast<uint8_t*>(CountedAlloc(size > 0 ? static_cast<size_t>(size) : 1));
    if (!data_)
        return;
    if (size > 0)
        std::memcpy(data_, data, static_cast<size_t>(size));
    size_ = size;
}

Resource::~Resource() {
    FreeData();
    // A pack's file belongs to its PRF and serves other entries, so only a loose file is closed
    // here.
    if (file_ && ownsFile_)
        std::fclose(file_);
}

void* Resource::GetData() { return data_; }

void Resource::FreeData() {
    CountedFree(data_);
    // Clearing the pointer keeps the destructor, which calls FreeData again, from freeing the same
    // block twice.
    data_ = nullptr;
}

void Resource::Discard() {
    FreeData();
    size_ = 0;
}

// The first loose file that opens decides the outcome: if it can't be read, the resource stays
// empty and the packs aren't tried. The length must fit in int32_t because size_ does.
void Resource::Load() {
    char name[64];
    if (std::FILE* f = OpenLoose(type_, number_, name, sizeof name)) {
        const int64_t length = OpenFileLength(f);
        bool ok = length >= 0 && length <= INT32_MAX;
        if (ok) {
            data_ = static_cast<uint8_t*>(CountedAlloc(length > 0 ? static_cast<size_t>(length) : 1));
            ok = data_ && std::fseek(f, 0, SEEK_SET) == 0 &&
                 std::fread(data_, 1, static_cast<size_t>(length), f) == static_cast<size_t>(length);
        }
        std::fclose(f);
        if (!ok) {
            DebugPrintf("Resource file %s can't be read.\n", name);
            FreeData();
            return;
        }
        size_ = static_cast<int32_t>(length);
        if (OutputResources)
            CopyToPrfout(name, data_, size_);
        ListLine(type_, number_);
        return;
    }
    if (manager_) {
        uint8_t* block;
        int32_t length;
        if (manager_->ReadFromPacks(type_, number_, &block, &length)) {
            // The block from the pack becomes this resource's own and is later freed by FreeData.
            data_ = block;
            size_ = length;
            ListLine(type_, number_);
        }
    }
}

namespace {

// The file of the resource's first place in search order: its loose file
// (*owned, the data from offset 0) or the manager's pack that holds it (the
// pack's file, shared). Null when it is found nowhere, or its loose file's
// length can't be had.
std::FILE* LocateResource(int type, int number, ResourceManager* manager, int32_t* offset, int32_t* length,
                          bool* owned) {
    char name[64];
    *owned = false;
    if (std::FILE* f = OpenLoose(type, number, name, sizeof name)) {
        const int64_t size = OpenFileLength(f);
        if (size < 0 || size > INT32_MAX) {
            std::fclose(f);
            return nullptr;
        }
        *owned = true;
        *offset = 0;
        *length = static_cast<int32_t>(size);
        return f;
    }
    return manager ? manager->LocateInPacks(type, number, offset, length) : nullptr;
}

}  // namespace

void Resource::Locate() {
    int32_t offset, length;
    bool owned;
    // offset, length and owned are used only when a file came back; after a miss the first two may
    // be unset.
    if (std::FILE* f = LocateResource(type_, number_, manager_, &offset, &length, &owned)) {
        file_ = f;
        ownsFile_ = owned;
        fileOffset_ = offset;
        fileLength_ = length;
    }
}

bool ReadResourceBytes(int type, int number, ResourceManager* manager, std::vector<uint8_t>* out) {
    int32_t offset, length;
    bool owned;
    std::FILE* f = LocateResource(type, number, manager, &offset, &length, &owned);
    if (!f)
        return false;
    // The seek is needed even for a pack just searched, since its file position is shared by all
    // users of that pack.
    bool ok = length >= 0 && std::fseek(f, offset, SEEK_SET) == 0;
    if (ok) {
        // The vector is resized before the read, so after a false result its contents may already
        // have changed. A zero-length resource gives an empty vector and true.
        out->resize(static_cast<size_t>(length));
        ok = std::fread(out->data(), 1, out->size(), f) == out->size();
    }
    if (owned)
        std::fclose(f);
    return ok;
}

// ---- ResourceManager -------------------------------------------------------

struct ResourceManager::Node : Object {
    // The node owns its resource and both are deleted together. New nodes join at last_, so the
    // list runs from oldest to newest.
    Resource* resource = nullptr;
    int count = 0;
    Node* next = nullptr;
    Node* prev = nullptr;
};

struct ResourceManager::PackNode : Object {
    PRF* pack = nullptr;
    PackNode* next = nullptr;
};

ResourceManager::ResourceManager() {
    for (const char* folder : kSearchFolders) {
        // Each pack goes in front of those before it: with common.prf in both folders, the copy in
        // "." is searched first. Either copy sets the same bit in opened_.
        for (int i = 0; i < kPackNameCount; ++i) {
            char path[300];
            JoinPath(path, sizeof path, folder, kPackNames[i]);
            std::FILE* probe = OpenFileAnyCase(path, "rb");
            if (!probe)
                continue;
            std::fclose(probe);
            PRF* pack = new PRF;
            if (!pack)
                continue;
            // A pack that exists but doesn't open leaves its bit clear, so ReportMissingPacks
            // counts it along with the absent ones.
            if (!pack->Open(path, "rb")) {
                delete pack;
                continue;
            }
            AddPack(pack);
            opened_ |= uint64_t{1} << i;
        }
    }
    Register(this);
    if (Application* app = TheApplication())
        if (List* managers = app->ResourceManagers())
            managers->Add(this);
}

ResourceManager::~ResourceManager() {
    // Leaving the global list first keeps MainResourceManager and PurgeAllResourceManagers from
    // reaching a manager that is half torn down.
    Unregister(this);
    if (Application* app = TheApplication())
        if (List* managers = app->ResourceManagers())
            managers->Remove(this);
    ForgetIndex(this);
    // Counts are ignored here: resources still referenced are deleted too, so no caller may use
    // one after its manager is gone. Resources go before the packs because one in open-file mode
    // may hold a pack's file.
    while (first_) {
        Node* n = first_;
        first_ = n->next;
        delete n->resource;
        delete n;
    }
    last_ = nullptr;
    while (packs_) {
        PackNode* p = packs_;
        packs_ = p->next;
        delete p->pack;
        delete p;
    }
}

// Takes ownership of the pack, even on failure: when no node can be had, the pack is deleted.
void ResourceManager::AddPack(PRF* pack) {
    PackNode* node = new PackNode;
    if (!node) {
        delete pack;
        return;
    }
    node->pack = pack;
    node->next = packs_;
    packs_ = node;
}

int ResourceManager::PackCount() const {
    int n = 0;
    for (PackNode* p = packs_; p; p = p->next)
        ++n;
    return n;
}

PRF* ResourceManager::PackAt(int i) const {
    // i counts down to 0 along the list; a negative i or one past the end never meets 0 and gives
    // null.
    for (PackNode* p = packs_; p; p = p->next, --i)
        if (i == 0)
            return p->pack;
    return nullptr;
}

bool ResourceManager::ReadFromPacks(int type, int number, uint8_t** block, int32_t* length) {
    const uint32_t code = ResourceTypeCode(type);
    for (PackNode* p = packs_; p; p = p->next)
        if (p->pack->ReadEntry(code, number, block, length))
            return true;
    return false;
}

std::FILE* ResourceManager::LocateInPacks(int type, int number, int32_t* offset, int32_t* length) {
    const uint32_t code = ResourceTypeCode(type);
    for (PackNode* p = packs_; p; p = p->next)
        if (std::FILE* f = p->pack->LocateEntry(code, number, offset, length))
            return f;
    return nullptr;
}

namespace {
// The makers of the typed resources, by type (a sprite's, a sound's): each
// library that defines a typed resource sets its own when it is linked.
constexpr int kMakerTypes = 16;
// The array is zeroed before any constructor runs, so a maker set from another file's static
// initializer isn't wiped later.
ResourceMaker g_makers[kMakerTypes] = {};
}  // namespace

void SetResourceMaker(int type, ResourceMaker maker) {
    if (type >= 0 && type < kMakerTypes)
        g_makers[type] = maker;
}

// A cached resource is returned whatever maker is passed; the maker matters only on a miss. Each
// successful call must be matched by one Release, or the count never reaches 0 and Purge can't
// free the resource.
Resource* ResourceManager::Get(int type, int number, ResourceMaker maker) {
    if (!maker && type >= 0 && type < kMakerTypes)
        maker = g_makers[type];
    if (g_service)
        g_service();
    {
        NodeIndex& index = IndexOf(this);
        auto found = index.byKey.find(NodeKey(type, number));
        if (found != index.byKey.end()) {
            Node* n = static_cast<Node*>(found->second);
            ++n->count;
            return n->resource;
        }
    }
    Node* node = new Node;
    if (!node)
        return nullptr;
    Resource* r = nullptr;
    if (maker) {
        r = maker(number, this);
    } else {
        r = new Resource(type, number, this, 1);
    }
    if (!r) {
        delete node;
        return nullptr;
    }
    // The node joins the list and index only once its resource exists, with count 1, so a purge
    // run while the resource is being made can't free it. It is filed under the type and number
    // the object itself reports; these must match the request for the next Get to find it, and
    // must not change while it is cached, since Unindex computes the key again.
    node->resource = r;
    node->count = 1;
    NodeIndex& index = IndexOf(this);
    // An older node of the same key stays the one found, as in a walk.
    index.byKey.emplace(NodeKey(r->GetType(), r->GetNumber()), node);
    index.byResource.emplace(r, node);
    node->prev = last_;
    if (last_)
        last_->next = node;
    else
        first_ = node;
    last_ = node;
    return r;
}

void ResourceManager::Release(Resource* resource) {
    NodeIndex& index = IndexOf(this);
    // The pointer is only compared as a key until it is found, so an unknown or null one is never
    // dereferenced and just gives the debug line.
    auto found = index.byResource.find(resource);
    if (found != index.byResource.end()) {
        Node* n = static_cast<Node*>(found->second);
        // Extra releases at count 0 are ignored, so the count can't go negative and
        // LastReferenceReleased runs only on the step from 1 to 0.
        if (n->count > 0 && --n->count == 0)
            resource->LastReferenceReleased();
        return;
    }
    DebugPrintf("Freeing an invalid resource!\n");
}

// A node leaving the list leaves the index; a later node of its key takes
// its place there.
void ResourceManager::Unindex(Node* gone) {
    // This reads the node's resource, so it must run before either is deleted. If two nodes share
    // a key and the indexed one goes, the oldest remaining one is entered, and Get still finds a
    // cached copy.
    NodeIndex& index = IndexOf(this);
    const uint64_t key = NodeKey(gone->resource->GetType(), gone->resource->GetNumber());
    auto at = index.byKey.find(key);
    if (at != index.byKey.end() && at->second == gone) {
        index.byKey.erase(at);
        for (Node* n = first_; n; n = n->next)
            if (n != gone && NodeKey(n->resource->GetType(), n->resource->GetNumber()) == key) {
                index.byKey.emplace(key, n);
                break;
            }
    }
    auto r = index.byResource.find(gone->resource);
    if (r != index.byResource.end() && r->second == gone)
        index.byResource.erase(r);
}

void ResourceManager::LoadPalette(int number, Palette* palette) {
    Resource* r = Get(RES_PAL, number);
    if (!r)
        return;
    // With no data the palette is left as it was. The reference is given back either way, and the
    // resource stays cached for the next call.
    if (void* data = r->GetData())
        palette->LoadFromData(static_cast<const uint8_t*>(data), static_cast<size_t>(r->GetSize()));
    Release(r);
}

void ResourceManager::Purge(int32_t budget) {
    Node* n = first_;
    while (BytesInUse > budget && n) {
        // Referenced nodes are stepped over. The loop ends when the budget is met or when the walk
        // passes the last node, which can leave BytesInUse above the budget.
        if (n->count != 0) {
            n = n->next;
            continue;
        }
        if (budget != 0)
            DebugPrintf("Purging a resource.\n");
        // The node leaves the list and index before its resource is deleted, so nothing run by the
        // destructor can find it there.
        if (n->prev)
            n->prev->next = n->next;
        else
            first_ = n->next;
        if (n->next)
            n->next->prev = n->prev;
        else
            last_ = n->prev;
        Unindex(n);
        delete n->resource;
        delete n;
        // The walk starts over at the oldest node, so it doesn't rely on a neighbour remembered
        // from before the deletions.
        n = first_;
    }
}

int ResourceManager::CachedCount() const {
    int c = 0;
    for (Node* n = first_; n; n = n->next)
        ++c;
    return c;
}

int ResourceManager::ReportMissingPacks() {
    std::string names;
    int count = 0;
    for (int k = 0; k < kProgramPackNameCount; ++k) {
        int i = 0;
        // Bits follow kPackNames, not the program list: crd1.prf is at 10 in the shorter list but
        // at 16 in the full one, so its bit is 1 << 16.
        while (i < kPackNameCount && std::strcmp(kPackNames[i], kProgramPackNames[k]) != 0)
            ++i;
        if (i == kPackNameCount)
            continue;
        const uint64_t bit = uint64_t{1} << i;
        // Skips packs that opened from either folder and those already told of, so a second call
        // shows no box and returns 0.
        if ((opened_ | reported_) & bit)
            continue;
        reported_ |= bit;
        DebugPrintf("Resource pack %s is missing.\n", kProgramPackNames[k]);
        names += (count == 0 ? "" : ", ") + std::string(kProgramPackNames[k]);
        ++count;
    }
    if (count == 0)
        return 0;
    char caption[128];
    std::snprintf(caption, sizeof caption, "%s - WARNING", kProductTitle);
    const bool one = count == 1;
    const std::string text = std::string(one ? "The resource pack " : "The resource packs ") + names +
                             (one ? " is" : " are") + " missing or damaged, so " + (one ? "its" : "their") +
                             " pictures and sounds can't be shown. Installing " + kProductTitle + " again restores " +
                             (one ? "it." : "them.");
    ShowMessage(text.c_str(), caption, MB_TASKMODAL | MB_ICONEXCLAMATION | MB_OK);
    return count;
}

// Walks the list comparing pointers only, so it may be asked about a resource that has already
// been purged; that gives -1 unless a new one has taken the same address.
int ResourceManager::ReferenceCount(const Resource* resource) const {
    for (Node* n = first_; n; n = n->next)
        if (n->resource == resource)
            return n->count;
    return -1;
}
