// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's stops on the picture, found by the very pick that a click at each of them makes.
#include "scene/key_stops.h"

#include "geometry/crossing.h"
#include "geometry/line.h"
#include "scene/scene.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace {

bool readingOrder(const KeyStop& a, const KeyStop& b) {
    return std::tie(a.y, a.x) < std::tie(b.y, b.x);
}

// Spots along a line's drawn piece from its middle outwards: the middle may be taken by a crossing or another
// line.
std::vector<Vector2> spotsAlong(const LinePiece& piece) {
    constexpr int kSpots = 9; // each side of the middle, a twentieth of the piece apart
    std::vector<Vector2> spots{piece.a + piece.d * 0.5};
    for (int k = 1; k <= kSpots; ++k)
        for (int side : {-1, 1})
            spots.push_back(piece.a + piece.d * (0.5 + side * k / 20.0));
    return spots;
}

bool wantsLine(Tools::Mode mode) {
    return mode == Tools::Mode::ParallelStart || mode == Tools::Mode::ParallelWantLine;
}

bool wantsPlace(Tools::Mode mode) {
    return mode != Tools::Mode::None && mode != Tools::Mode::ParallelWantLine;
}
} // namespace

std::vector<KeyStop> keyStops(const std::vector<StopCandidate>& candidates, const PickAtPixel& pickAt,
                              int width, int height) {
    std::vector<KeyStop> stops;
    for (const StopCandidate& candidate : candidates) {
        for (Vector2 spot : candidate.spots) {
            const int x = int(std::lround(spot.x));
            const int y = int(std::lround(spot.y));
            if (x < 0 || y < 0 || x >= width || y >= height)
                continue;
            const Pick pick = pickAt(x, y);
            if (pick.kind != Pick::Kind::None && candidate.meant(pick)) {
                stops.push_back({x, y, pick});
                break;
            }
        }
    }
    // Of stops with one pick the first in reading order stays.
    std::stable_sort(stops.begin(), stops.end(), readingOrder);
    std::set<std::tuple<Pick::Kind, int, double, double, double>> seen;
    std::vector<KeyStop> kept;
    for (const KeyStop& stop : stops) {
        const Pick& p = stop.pick;
        if (seen.insert({p.kind, p.index, p.position.x, p.position.y, p.position.z}).second)
            kept.push_back(stop);
    }
    return kept;
}

std::optional<KeyStop> nextKeyStop(const std::vector<KeyStop>& stops, const std::optional<KeyStop>& from,
                                   int direction) {
    if (stops.empty())
        return std::nullopt;
    if (direction > 0) {
        if (from) {
            const auto after = std::upper_bound(stops.begin(), stops.end(), *from, readingOrder);
            if (after != stops.end())
                return *after;
        }
        return stops.front();
    }
    if (from) {
        const auto at = std::lower_bound(stops.begin(), stops.end(), *from, readingOrder);
        if (at != stops.begin())
            return *(at - 1);
    }
    return stops.back();
}

std::vector<KeyStop> toolKeyStops(Scene& scene, int width, int height) {
    const Tools::Mode mode = scene.tools().mode();
    std::vector<StopCandidate> candidates;
    if (wantsPlace(mode)) {
        // A crossing of skew lines is a stop too: the click refuses it, and leaving it out would give the
        // lesson away.
        scene.buildPlaces();
        for (int i = 0; i < scene.places().count(); ++i) {
            const auto isPlace = [i](const Pick& pick) {
                return (pick.kind == Pick::Kind::Place || pick.kind == Pick::Kind::SkewPlace) &&
                       pick.index == i;
            };
            candidates.push_back({{scene.places().at(i).screen()}, isPlace});
        }
    }
    if (wantsLine(mode)) {
        for (int i = 0; i < scene.objects().lineCount(); ++i) {
            const LinePiece piece(*scene.objects().line(i).line.get(), scene.view().projection());
            if (piece.missesPicture)
                continue;
            const auto isLine = [i](const Pick& pick) {
                return pick.kind == Pick::Kind::Line && pick.index == i;
            };
            candidates.push_back({spotsAlong(piece), isLine});
        }
    }
    return keyStops(
        candidates, [&scene](int x, int y) { return scene.tools().pickAt(x, y); }, width, height);
}
