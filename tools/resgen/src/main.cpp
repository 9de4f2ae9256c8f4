// resgen: draws the program's pictures, fonts, characters and sounds and
// writes them as resource packs.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "tools/resgen/src/Demo.h"
#include "tools/resgen/src/Generator.h"

#ifndef RESGEN_MANIFESTS
#define RESGEN_MANIFESTS "tools/resgen/manifests"
#endif

using namespace resgen;

static int Usage() {
    std::fprintf(stderr,
                 "usage: resgen [--manifests DIR] [--threads N] [--only N[,N...]]\n"
                 "              (--out DIR | --list | --check | --preview DIR | --demo DIR) ...\n");
    return 2;
}

int main(int argc, char** argv) {
    std::string manifests = RESGEN_MANIFESTS, out, preview, only, demo;
    bool list = false, check = false, verbose = false;
    int threads = int(std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--out" && (v = next())) out = v;
        else if (a == "--preview" && (v = next())) preview = v;
        else if (a == "--demo" && (v = next())) demo = v;
        else if (a == "--manifests" && (v = next())) manifests = v;
        else if (a == "--threads" && (v = next())) threads = std::atoi(v);
        else if (a == "--only" && (v = next())) only = std::string(",") + v + ",";
        else if (a == "--list") list = true;
        else if (a == "--check") check = true;
        else if (a == "-v" || a == "--verbose") verbose = true;
        else return Usage();
    }
    if (out.empty() && preview.empty() && demo.empty() && !list && !check) return Usage();

    std::vector<std::string> errors;
    std::vector<Entry> entries = LoadManifests(manifests, errors);
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!errors.empty()) return 1;

    if (list) {
        for (const auto& e : entries) {
            std::string shape = e.Str("size", "-") + " cels=" + e.Str("cels", "1");
            std::printf("%-4s %7d %-9s %-14s %-22s %s\n", TypeName(e.type), e.number, e.pack.c_str(), e.recipe.c_str(),
                        e.type == kTex ? shape.c_str() : "", e.note.c_str());
            for (auto [t, n] : DeclaredExtras(e)) std::printf("%-4s %7d %-9s   (made by %d)\n", TypeName(t), n, e.pack.c_str(), e.number);
        }
    }
    if (check) {
        auto errs = CheckEntries(entries);
        for (const auto& e : errs) std::fprintf(stderr, "%s\n", e.c_str());
        if (!errs.empty()) return 1;
        std::printf("%zu entries, no duplicates\n", entries.size());
    }
    if (out.empty() && preview.empty() && demo.empty()) return 0;

    if (!only.empty()) {
        std::vector<Entry> sel;
        for (auto& e : entries)
            if (only.find("," + std::to_string(e.number) + ",") != std::string::npos) sel.push_back(e);
        entries.swap(sel);
    }
    RunResult r = Generate(entries, threads);
    if (!preview.empty()) WritePreviews(r, preview);
    if (!demo.empty()) WriteDemos(r, demo);
    for (const auto& e : r.errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!r.errors.empty()) return 1;
    if (!out.empty()) {
        if (!WriteOutput(r, out, errors, verbose)) {
            for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
            return 1;
        }
    }
    return 0;
}
