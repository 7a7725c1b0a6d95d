#pragma once

#include <iosfwd>

#include "solve/Search.h"

// What solve does; README.md tells how to use it. Each returns whether all is well.
namespace vemo::solve {

struct Request {
    Workshop workshop;
    LevelId level;  // the table takes an empty world or the number 0 for all
    SearchOptions search;
    std::string idea;  // empty: the one that the solution has
    std::filesystem::path picture;
    int traceStride = 0;  // frames between the printed places of the ball; 0 prints none
    bool save = true;
};

// Plays search.start, or else the stored solution.
bool tryTiming(const Request& request, std::ostream& out);
bool findTiming(const Request& request, std::ostream& out);
// Searches only near search.start, or else near the stored solution.
bool refineTiming(Request request, std::ostream& out);
// The picture is a folder here.
bool printTable(const Request& request, std::ostream& out);

}  // namespace vemo::solve
