// Runs a program as a process and measures it: wall time, peak resident
// memory, and where valgrind is installed, the instructions it executes.
#pragma once

#include <string>
#include <vector>

struct Timing {
  double medianSeconds = 0;
  double peakMb = 0;
  bool ok = false;
};

// Runs argv (argv[0] the program's path) times times in folder, standard
// input and output on /dev/null; the median wall time and the largest peak.
Timing Measure(const std::vector<std::string>& argv, const std::string& folder, int times);
// Instructions counted by callgrind for one run, or -1 without valgrind.
double Instructions(const std::vector<std::string>& argv, const std::string& folder);
