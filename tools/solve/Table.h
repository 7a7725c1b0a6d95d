#pragma once

#include <iosfwd>

#include "solve/Review.h"

namespace vemo::solve {

void printHeading(std::ostream& out);
// With the level's faults below it.
void printRow(const Review& review, std::ostream& out);
// Means by world and tens of levels, and how many levels have each feature.
void printSummary(const std::vector<Review>& reviews, std::ostream& out);

// The faults that only show among levels: a shared layout and, once a world or the game has all its levels,
// runs that do not grow, a world that a hand wins too seldom on average, and a feature that gets too few
// turns.
std::vector<std::string> faultsAmong(const std::vector<Review>& reviews);

// As in "83%".
std::string percent(float share);

}  // namespace vemo::solve
