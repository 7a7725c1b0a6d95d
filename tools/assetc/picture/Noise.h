#pragma once

namespace assetc {

// A number from 0 up to 1 that depends on nothing but the arguments.
double hashed(int a, int b, int c);

// Smooth noise from 0 to 1 with features about one unit wide. A positive `period` makes it repeat along x.
double smoothNoise(double x, double y, int seed, int period);

// Where a point lies in a pattern of irregular cells about one unit wide, like cobbles.
struct Cell {
    double value = 0;  // from 0 to 1, the same all over the cell
    double edge = 0;   // 0 on the border with the next cell, rising inwards
    double light = 0;  // positive on the cell's top right, negative on its bottom left
};

Cell cellAt(double x, double y, int seed, int period);

}  // namespace assetc
