/*
 * Turns manifest entries into packed resources. PrepareSpeech comes first where recipes need
 * speech, since it hands them the cache they read. Generate then refuses clashing entries, runs
 * the recipes in parallel with one Output each, checks what they made, encodes the sprites and
 * sorts the result. WriteOutput groups the products by pack and writes packs and loose files,
 * while WritePreviews draws the sprites that the products still hold. Problems are collected as
 * text rather than thrown, and Generate stops after the stage that found some.
 */
#include "tools/resgen/src/Generator.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "tools/resgen/src/Characters.h"
#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/Writers.h"

namespace resgen {

void Output::AddSprite(int number, Sprite s, const std::string& pack) {
    Product p;
    p.type = kTex;
    p.number = number;
    p.pack = pack.empty() ? entry_.pack : pack;
    p.sprite = std::make_shared<Sprite>(std::move(s));
    // entry_ is a reference, so this is the address of the caller's Entry, not of anything inside
    // Output. Products may therefore outlive their Output, but the entry list must outlive the
    // products.
    p.entry = &entry_;
    products.push_back(std::move(p));
}

void Output::AddBytes(int type, int number, std::vector<uint8_t> b, const std::string& pack) {
    Product p;
    p.type = type;
    p.number = number;
    p.pack = pack.empty() ? entry_.pack : pack;
    p.bytes = std::move(b);
    p.entry = &entry_;
    products.push_back(std::move(p));
}

void Output::AddFile(const std::string& relPath, const std::string& text) { files.emplace_back(relPath, text); }

std::vector<std::pair<int, int>> DeclaredExtras(const Entry& e) {
    std::vector<std::pair<int, int>> out;
    if (e.type == kFont && e.Has("sheet")) out.emplace_back(kTex, e.Int("sheet"));
    // The default of -1 makes an entry without a "char" key fail the range test, so
    // CharacterNumbers is asked only for 0 to 9.
    if (e.type == kPlyr && e.recipe == "character" && e.Int("char", -1) >= 0 && e.Int("char", -1) <= 9)
        for (auto tn : CharacterNumbers(e.Int("char"))) out.push_back(tn);
    if (e.type == kTex && e.recipe == "faceparts")
        for (auto tn : FacePartNumbers()) out.push_back(tn);
    // Any key named tex.* / sync.* / wave.* lists further numbers the entry writes.
    for (const auto& [k, v] : e.params) {
        int t = 0;
        // rfind with position 0 can match only at the start of the key, so this is a prefix test.
        // t stays 0 when no prefix fits, and the key is then skipped.
        if (k.rfind("tex.", 0) == 0) t = kTex;
        else if (k.rfind("sync.", 0) == 0) t = kSync;
        else if (k.rfind("wave.", 0) == 0) t = kWave;
        if (!t) continue;
        for (int n : e.Ints(k))
            if (n > 0) out.emplace_back(t, n);
    }
    return out;
}

std::vector<std::string> CheckEntries(const std::vector<Entry>& entries) {
    std::vector<std::string> errors;
    for (const std::string& clash : Recipes().Clashes())
        errors.push_back("recipe " + clash + " is registered twice");
    std::map<std::pair<int, int>, const Entry*> seen;
    // emplace leaves the first owner in place, so a third claimant is also reported against the
    // first. An entry whose extras repeat its own type and number is reported as clashing with
    // itself.
    auto see = [&](int type, int number, const Entry& e) {
        auto [it, fresh] = seen.emplace(std::make_pair(type, number), &e);
        if (!fresh)
            errors.push_back(e.Where() + ": " + TypeName(type) + " " + std::to_string(number) + " is also made by " +
                             it->second->Where());
    };
    for (const auto& e : entries) {
        see(e.type, e.number, e);
        for (auto [t, n] : DeclaredExtras(e)) see(t, n, e);
        // Generate dereferences the result of Find without a test and relies on this check having
        // stopped the run.
        if (!Recipes().Find(e.type, e.recipe))
            errors.push_back(e.Where() + ": no recipe " + e.recipe + " for " + TypeName(e.type));
    }
    return errors;
}

namespace {

void CheckShape(const Product& p, std::vector<std::string>& errors) {
    const Entry& e = *p.entry;
    const Sprite& s = *p.sprite;
    std::string where = e.Where() + ": TEX " + std::to_string(p.number) + ": ";
    if (s.loops.empty() || s.loops[0].empty()) {
        errors.push_back(where + "no cels");
        return;
    }
    // Only the entry's own sprite is held to the manifest; an extra sprite has passed once its
    // first loop has a cel.
    if (p.number != e.number) return;  // extras are checked by their recipe
    std::vector<int> cels = e.Cels();
    if (cels.size() != s.loops.size()) {
        errors.push_back(where + "has " + std::to_string(s.loops.size()) + " loops, manifest says " +
                         std::to_string(cels.size()));
        return;
    }
    for (size_t l = 0; l < cels.size(); ++l)
        if (int(s.loops[l].size()) != cels[l])
            errors.push_back(where + "loop " + std::to_string(l) + " has " + std::to_string(s.loops[l].size()) +
                             " cels, manifest says " + std::to_string(cels[l]));
    if (e.Has("size")) {
        // The first cel exists because of the test at the top. It stands for the whole sprite in
        // the size check, and the loop below then compares the other cels with it unless the entry
        // is marked "mixed".
        const Image& c0 = s.loops[0][0].img;
        if (c0.w != e.W() || c0.h != e.H())
            errors.push_back(where + "cel is " + std::to_string(c0.w) + "x" + std::to_string(c0.h) +
                             ", manifest says " + e.Str("size"));
        if (!e.Has("mixed"))
            for (const auto& loop : s.loops)
                for (const auto& c : loop)
                    if (c.img.w != c0.w || c.img.h != c0.h) {
                        errors.push_back(where + "cels differ in size");
                        return;
                    }
    }
}

template <typename F>
void Parallel(size_t n, int threads, F f) {
    // Threads draw the next index from one shared counter, so each index is handled once and a
    // slow item does not hold up the rest. f runs concurrently and must write only to data
    // belonging to its index, or take a lock.
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    // At least one thread starts, even for n of 0 or a thread count of 0; with nothing to do it
    // ends at once.
    int t = std::max(1, std::min<int>(threads, int(n)));
    for (int i = 0; i < t; ++i)
        pool.emplace_back([&] {
            for (size_t k; (k = next++) < n;) f(k);
        });
    for (auto& th : pool) th.join();
}

bool ReadFile(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    out.assign(std::istreambuf_iterator<char>(f), {});
    return true;
}

bool WriteIfChanged(const std::string& path, const std::vector<uint8_t>& bytes, bool& changed) {
    std::vector<uint8_t> old;
    // A file that cannot be read counts as changed, so a missing one gets written.
    changed = !(ReadFile(path, old) && old == bytes);
    if (!changed) return true;
    // The bytes go to a temporary name and are then renamed over the target, so a failed write
    // leaves the old file as it was. The inner scope closes the stream, flushing it, before the
    // rename.
    std::string tmp = path + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!f) return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

void MakeDirs(const std::string& path) {
    // Makes each parent in turn: "a/b/c" gives "a", "a/b", "a/b/c". Starting at 1 skips a leading
    // slash. The results of mkdir are ignored because the directory often exists already; a real
    // failure shows up when a file is written there.
    for (size_t i = 1; i <= path.size(); ++i)
        if (i == path.size() || path[i] == '/') mkdir(path.substr(0, i).c_str(), 0755);
}

}  // namespace

bool PrepareSpeech(const std::vector<Entry>& entries, SpeechCache& cache, int workers, std::vector<std::string>& errors,
                   const SpeechCache::Progress& progress) {
    std::vector<SynthRequest> requests;
    for (const Entry& e : entries)
        if (const SpeechList* s = Recipes().Speech(e.type, e.recipe)) {
            std::vector<SynthRequest> more = (*s)(e);
            requests.insert(requests.end(), more.begin(), more.end());
        }
    bool ok = cache.Prepare(requests, workers, errors, progress);
    // The cache is installed even when Prepare failed. Only its address is passed, so it must stay
    // alive while the recipes run.
    SetSpeech(&cache);
    return ok;
}

RunResult Generate(const std::vector<Entry>& entries, int threads, const SpeechCache::Progress& progress) {
    RunResult r;
    r.errors = CheckEntries(entries);
    if (!r.errors.empty()) return r;
    std::vector<Output> outs;
    outs.reserve(entries.size());
    for (const auto& e : entries) outs.emplace_back(e);
    std::mutex doneLock;
    int done = 0;
    Parallel(entries.size(), threads, [&](size_t i) {
        (*Recipes().Find(entries[i].type, entries[i].recipe))(entries[i], outs[i]);
        if (progress) {
            // The count and the callback share the lock, so progress hears 1, 2, 3 in order and is
            // never entered twice at once.
            std::lock_guard<std::mutex> hold(doneLock);
            progress(++done, int(entries.size()));
        }
    });
    // Results are gathered after the threads have joined and in entry order, so the errors do not
    // depend on which recipe finished first. The set also catches duplicates that DeclaredExtras
    // did not foresee.
    std::set<std::pair<int, int>> made;
    for (auto& o : outs) {
        r.errors.insert(r.errors.end(), o.errors.begin(), o.errors.end());
        bool own = false;
        for (auto& p : o.products) {
            if (p.number == o.entry().number && p.type == o.entry().type) own = true;
            if (!made.emplace(p.type, p.number).second)
                r.errors.push_back(o.entry().Where() + ": " + TypeName(p.type) + " " + std::to_string(p.number) +
                                   " made twice");
            if (p.sprite) CheckShape(p, r.errors);
            r.products.push_back(std::move(p));
        }
        // A recipe that already reported an error is not blamed a second time for the product it
        // did not make.
        if (!own && o.errors.empty()) r.errors.push_back(o.entry().Where() + ": recipe made no " +
                                                         TypeName(o.entry().type) + " " +
                                                         std::to_string(o.entry().number));
        r.files.insert(r.files.end(), o.files.begin(), o.files.end());
    }
    if (!r.errors.empty()) return r;
    // One slot per product lets the threads report without a lock. A slot is cleared on success,
    // so text left there by a successful encode does not count as an error.
    std::vector<std::string> encErrors(r.products.size());
    Parallel(r.products.size(), threads, [&](size_t i) {
        Product& p = r.products[i];
        if (p.sprite && !EncodeTex(*p.sprite, p.bytes, encErrors[i]))
            encErrors[i] = p.entry->Where() + ": TEX " + std::to_string(p.number) + ": " + encErrors[i];
        else
            encErrors[i].clear();
    });
    for (auto& e : encErrors)
        if (!e.empty()) r.errors.push_back(e);
    // Type and number are unique by now, so no two products tie and the order is fully fixed,
    // whatever the order of the entries.
    std::sort(r.products.begin(), r.products.end(), [](const Product& a, const Product& b) {
        return std::tie(a.pack, a.type, a.number) < std::tie(b.pack, b.type, b.number);
    });
    std::sort(r.files.begin(), r.files.end());
    return r;
}

bool WriteOutput(const RunResult& r, const std::string& dir, std::vector<std::string>& errors, bool verbose) {
    MakeDirs(dir);
    std::map<std::string, std::vector<PackItem>> packs;
    // The items point at the bytes inside r, which must stay unchanged until the packs are built.
    // Filling them from the sorted products keeps each pack ordered by type and number.
    for (const auto& p : r.products) packs[p.pack].push_back({p.type, p.number, &p.bytes});
    bool ok = true;
    size_t total = 0;
    for (const auto& [name, items] : packs) {
        std::vector<uint8_t> bytes;
        std::string err;
        if (!BuildPack(items, bytes, err)) {
            errors.push_back(name + ".prf: " + err);
            ok = false;
            // A pack that cannot be built is skipped, but the others are still written and the
            // function returns false at the end.
            continue;
        }
        bool changed = false;
        std::string path = dir + "/" + name + ".prf";
        if (!WriteIfChanged(path, bytes, changed)) {
            errors.push_back(path + ": cannot write");
            ok = false;
        } else if (verbose) {
            std::printf("%s %s (%zu resources, %zu bytes)\n", changed ? "wrote" : "kept ", path.c_str(), items.size(),
                        bytes.size());
        }
        total += bytes.size();
    }
    if (verbose) std::printf("%zu packs, %.1f MB in all\n", packs.size(), double(total) / 1e6);
    for (const auto& [rel, text] : r.files) {
        std::string path = dir + "/" + rel;
        // A slash is always found, because path was joined with one just above.
        size_t slash = path.rfind('/');
        MakeDirs(path.substr(0, slash));
        bool changed = false;
        if (!WriteIfChanged(path, std::vector<uint8_t>(text.begin(), text.end()), changed)) {
            errors.push_back(path + ": cannot write");
            ok = false;
        }
    }
    return ok;
}

void WritePreviews(const RunResult& r, const std::string& dir) {
    MakeDirs(dir);
    std::vector<const Product*> sprites;
    for (const auto& p : r.products)
        if (p.sprite) sprites.push_back(&p);
    // hardware_concurrency may return 0 when the count is unknown; Parallel raises that to one
    // thread.
    Parallel(sprites.size(), int(std::thread::hardware_concurrency()), [&](size_t i) {
        const Product& p = *sprites[i];
        WritePng(dir + "/" + std::to_string(p.number) + ".png", ContactSheet(*p.sprite));
    });
}

}  // namespace resgen
