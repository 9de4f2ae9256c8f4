/*
 * Reduces a set of colours to a small table and finds the nearest table entry for a given colour.
 * ColourHistogram counts pixels per colour; Quantise copies those counts out in sorted order,
 * gathers them into coarse cells, splits the cells into boxes and then refines the box centres.
 * ColourMatcher works on any finished table and remembers its answers. Distances in both parts are
 * sums of squared channel differences.
 */
#include "resources/writers/Quantise.h"

#include <algorithm>
#include <cstdint>

namespace reswrite {
namespace {

struct Point {
    double r, g, b;
    double weight;
};

// Members are reordered in place when the box is split, and the weight is then summed again to
// match the members that remain.
struct Box {
    std::vector<int> members;   // indices into the points
    double weight = 0;
};

double Channel(const Point& p, int axis) { return axis == 0 ? p.r : axis == 1 ? p.g : p.b; }

// The axis of the widest spread and that spread, weighted by the box's pixels.
void Spread(const std::vector<Point>& pts, const Box& box, int* axis, double* score) {
    double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
    for (int i : box.members) {
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], Channel(pts[i], a));
            hi[a] = std::max(hi[a], Channel(pts[i], a));
        }
    }
    // On equal spreads the earlier channel wins. A box with fewer than two members scores -1, as
    // it cannot be split, and above 1e6 pixels extra weight no longer raises the score.
    int best = 0;
    for (int a = 1; a < 3; ++a)
        if (hi[a] - lo[a] > hi[best] - lo[best])
            best = a;
    *axis = best;
    *score = box.members.size() < 2 ? -1 : (hi[best] - lo[best]) * std::min(box.weight, 1e6);
}

// Clamps, then rounds to nearest: 127.5 becomes 128. Values just under 255 cannot wrap, since
// adding 0.5 stays below 256.
uint8_t ToByte(double v) {
    if (v <= 0)
        return 0;
    if (v >= 255)
        return 255;
    return static_cast<uint8_t>(v + 0.5);
}

}  // namespace

void ColourHistogram::AddRgba(const uint8_t* rgba, size_t pixelCount) {
    for (size_t i = 0; i < pixelCount; ++i, rgba += 4)
        if (rgba[3] != 0)
            AddColour(rgba[0], rgba[1], rgba[2]);
}

void ColourHistogram::AddColour(uint8_t r, uint8_t g, uint8_t b, uint32_t count) {
    counts_[static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b] += count;
}

ColourTable ColourHistogram::Quantise(int maxColours) const {
    ColourTable table;
    // The table has room for 256 entries, and the splitting below starts from one box, so 0 or a
    // negative limit is treated as 1.
    maxColours = std::clamp(maxColours, 1, 256);
    std::vector<std::pair<uint32_t, uint32_t>> colours(counts_.begin(), counts_.end());
    // The hash map yields its colours in no fixed order; sorting them makes the result depend on
    // the counts alone.
    std::sort(colours.begin(), colours.end());
    // An empty histogram also ends here, with used left at 0.
    if (colours.size() <= static_cast<size_t>(maxColours)) {
        for (size_t i = 0; i < colours.size(); ++i) {
            table.rgb[i][0] = static_cast<uint8_t>(colours[i].first >> 16);
            table.rgb[i][1] = static_cast<uint8_t>(colours[i].first >> 8);
            table.rgb[i][2] = static_cast<uint8_t>(colours[i].first);
        }
        table.used = static_cast<int>(colours.size());
        return table;
    }

    // Points: the colours gathered into cells of 5 bits per channel, each at
    // the mean of its colours.
    std::vector<Point> pts;
    {
        // Four numbers per cell: the weighted red, green and blue sums, then the pixel count.
        std::vector<double> sum(32768 * 4, 0.0);
        for (const auto& [c, n] : colours) {
            // Keeps the top five bits of each channel: 0xFF8040 gives 31, 16 and 8, so cell 31 *
            // 1024 + 16 * 32 + 8 = 32264.
            const uint32_t cell = ((c >> 19) & 31) << 10 | ((c >> 11) & 31) << 5 | ((c >> 3) & 31);
            sum[cell * 4 + 0] += static_cast<double>((c >> 16) & 255) * n;
            sum[cell * 4 + 1] += static_cast<double>((c >> 8) & 255) * n;
            sum[cell * 4 + 2] += static_cast<double>(c & 255) * n;
            sum[cell * 4 + 3] += n;
        }
        for (int cell = 0; cell < 32768; ++cell) {
            const double w = sum[cell * 4 + 3];
            // Cells without pixels make no point, which also avoids dividing by 0.
            if (w > 0)
                pts.push_back(Point{sum[cell * 4] / w, sum[cell * 4 + 1] / w, sum[cell * 4 + 2] / w, w});
        }
    }

    // Median cut.
    std::vector<Box> boxes(1);
    for (size_t i = 0; i < pts.size(); ++i) {
        boxes[0].members.push_back(static_cast<int>(i));
        boxes[0].weight += pts[i].weight;
    }
    while (static_cast<int>(boxes.size()) < maxColours) {
        int pick = -1, pickAxis = 0;
        // Starting at 0 with a strict comparison rules out boxes of one point or of no spread, so
        // a picked box has at least two members. Among equal scores the first box wins.
        double pickScore = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            int axis;
            double score;
            Spread(pts, boxes[i], &axis, &score);
            if (score > pickScore) {
                pick = static_cast<int>(i);
                pickAxis = axis;
                pickScore = score;
            }
        }
        // No box can be split further, so the table ends up with fewer than maxColours entries.
        if (pick < 0)
            break;
        Box& box = boxes[pick];
        // A stable sort keeps points with equal channel values in their earlier order, so the cut
        // is repeatable.
        std::stable_sort(box.members.begin(), box.members.end(), [&](int a, int b) {
            return Channel(pts[a], pickAxis) < Channel(pts[b], pickAxis);
        });
        // Cuts after the first member at which the running weight reaches half. The loop stops
        // short of the last member so that neither side is empty: weights 1, 1, 6 have half 4,
        // reach only 2, and are cut into 1, 1 and 6.
        double half = box.weight / 2, acc = 0;
        size_t cut = 1;
        for (size_t i = 0; i + 1 < box.members.size(); ++i) {
            acc += pts[box.members[i]].weight;
            cut = i + 1;
            if (acc >= half)
                break;
        }
        Box second;
        second.members.assign(box.members.begin() + static_cast<long>(cut), box.members.end());
        box.members.resize(cut);
        box.weight = 0;
        for (int i : box.members)
            box.weight += pts[i].weight;
        for (int i : second.members)
            second.weight += pts[i].weight;
        // This may move the boxes in memory, so the reference box must not be used after it.
        boxes.push_back(std::move(second));
    }

    std::vector<Point> centres;
    for (const Box& box : boxes) {
        Point c{0, 0, 0, 0};
        for (int i : box.members) {
            c.r += pts[i].r * pts[i].weight;
            c.g += pts[i].g * pts[i].weight;
            c.b += pts[i].b * pts[i].weight;
            c.weight += pts[i].weight;
        }
        if (c.weight > 0) {
            c.r /= c.weight;
            c.g /= c.weight;
            c.b /= c.weight;
        }
        centres.push_back(c);
    }

    // A few weighted k-means passes.
    for (int pass = 0; pass < 4; ++pass) {
        // Each pass assigns every point to its nearest centre, the first one on a tie, and sums
        // the points there; the centres move only after all points are assigned.
        std::vector<Point> acc(centres.size(), Point{0, 0, 0, 0});
        for (const Point& p : pts) {
            size_t best = 0;
            double bestD = 1e30;
            for (size_t k = 0; k < centres.size(); ++k) {
                const double dr = p.r - centres[k].r, dg = p.g - centres[k].g, db = p.b - centres[k].b;
                const double d = dr * dr + dg * dg + db * db;
                if (d < bestD) {
                    bestD = d;
                    best = k;
                }
            }
            acc[best].r += p.r * p.weight;
            acc[best].g += p.g * p.weight;
            acc[best].b += p.b * p.weight;
            acc[best].weight += p.weight;
        }
        for (size_t k = 0; k < centres.size(); ++k) {
            // A centre that drew no points stays where it was, so the number of entries does not
            // change.
            if (acc[k].weight > 0) {
                centres[k].r = acc[k].r / acc[k].weight;
                centres[k].g = acc[k].g / acc[k].weight;
                centres[k].b = acc[k].b / acc[k].weight;
            }
        }
    }

    for (size_t k = 0; k < centres.size(); ++k) {
        table.rgb[k][0] = ToByte(centres[k].r);
        table.rgb[k][1] = ToByte(centres[k].g);
        table.rgb[k][2] = ToByte(centres[k].b);
    }
    table.used = static_cast<int>(centres.size());
    return table;
}

// The table is held by reference: it must outlive the matcher and stay unchanged, since cached
// answers are not recomputed. A used count of 0 or less makes the search cover all 256 entries.
ColourMatcher::ColourMatcher(const ColourTable& table)
    : table_(table), entries_(table.used > 0 ? std::min(table.used, 256) : 256) {}

int ColourMatcher::Nearest(uint8_t r, uint8_t g, uint8_t b, int* distance) {
    const uint32_t key = static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b;
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        if (distance)
            *distance = static_cast<int>(it->second >> 8);
        return static_cast<int>(it->second & 0xFF);
    }
    int best = 0, bestD = 1 << 30;
    for (int i = 0; i < entries_; ++i) {
        const int dr = table_.rgb[i][0] - r, dg = table_.rgb[i][1] - g, db = table_.rgb[i][2] - b;
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestD) {
            bestD = d;
            best = i;
            // Nothing can beat an exact match, and stopping here still gives the first of equal
            // entries.
            if (d == 0)
                break;
        }
    }
    // The index takes the low 8 bits and the distance the rest: index 7 at distance 12 is stored
    // as 12 * 256 + 7 = 3079. The largest distance, 3 * 255 * 255 = 195075, needs 18 bits, so the
    // pair fits in 32.
    cache_[key] = static_cast<uint32_t>(best) | static_cast<uint32_t>(bestD) << 8;
    if (distance)
        *distance = bestD;
    return best;
}

}  // namespace reswrite
