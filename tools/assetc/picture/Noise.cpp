/*
 * Makes repeatable noise by hashing whole-numbered lattice points, then blending between them or
 * measuring distances to points scattered among them. It keeps no state, so equal arguments give
 * equal results.
 */
#include "assetc/picture/Noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "assetc/picture/Picture.h"

namespace assetc {
namespace {

std::uint32_t scrambled(std::uint32_t bits) {
    bits = (bits ^ (bits >> 16)) * 0x7feb352dU;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bU;
    return bits ^ (bits >> 16);
}

double latticeValue(int column, int row, int seed, int period) {
    // Only the column wraps, so patterns repeat along x but not along y.
    return hashed(period > 0 ? wrapped(column, period) : column, row, seed);
}

// The slope is 0 at both ends, which hides creases at the lattice lines. A fraction of 0.25 gives
// 0.15625.
double eased(double fraction) {
    return fraction * fraction * (3 - 2 * fraction);
}

}  // namespace

double hashed(int a, int b, int c) {
    std::uint32_t bits = 0x9e3779b9U;
    for (const int part : {a, b, c}) bits = scrambled(bits + static_cast<std::uint32_t>(part));
    return bits / 4294967296.0;
}

double smoothNoise(double x, double y, int seed, int period) {
    const int column = static_cast<int>(std::floor(x));
    const int row = static_cast<int>(std::floor(y));
    const auto along = [&](int line) {
        return std::lerp(latticeValue(column, line, seed, period),
                         latticeValue(column + 1, line, seed, period), eased(x - column));
    };
    return std::lerp(along(row), along(row + 1), eased(y - row));
}

Cell cellAt(double x, double y, int seed, int period) {
    Cell cell;
    double nearest = std::numeric_limits<double>::max();
    double second = nearest;
    const Box neighbours{static_cast<int>(std::floor(x)) - 1, static_cast<int>(std::floor(y)) - 1, 3, 3};
    forEachPixel(neighbours, [&](int column, int row) {
        // Cells use seed, seed + 1 and seed + 2, so patterns whose seeds are less than three apart
        // share values.
        const double dx = x - column - latticeValue(column, row, seed, period);
        const double dy = y - row - latticeValue(column, row, seed + 1, period);
        const double distance = std::sqrt(dx * dx + dy * dy);
        // This must come before nearest changes, as a closer point pushes the old nearest into
        // second place. Distances 5, 3, 4 end as nearest 3 and second 4, an edge of 1.
        second = std::min(second, std::max(distance, nearest));
        if (distance >= nearest) return;
        nearest = distance;
        cell.value = latticeValue(column, row, seed + 2, period);
        cell.light = dx - dy;
    });
    cell.edge = second - nearest;
    return cell;
}

}  // namespace assetc
