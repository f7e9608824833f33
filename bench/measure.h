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

// A program's path and its arguments.
using Command = std::vector<std::string>;

// Runs argv times times in folder, standard input and output on /dev/null;
// the median wall time and the peak memory of one more run.
Timing Measure(const Command& argv, const std::string& folder, int times);
// The same for several commands, in rounds that run each once, so that a
// slow spell of a shared machine falls on all of them alike.
std::vector<Timing> MeasureTogether(const std::vector<Command>& commands, const std::string& folder, int times);
// The wall time of one run alone, without the run that finds its peak.
double SecondsOfOneRun(const Command& argv, const std::string& folder);
// Instructions counted by callgrind for one run, or -1 without valgrind.
double Instructions(const Command& argv, const std::string& folder);
