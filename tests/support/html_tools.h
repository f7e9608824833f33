// Runs headless Chromium and html-validate over pages as processes.
#pragma once

#include <map>
#include <string>
#include <vector>

// Headless Chromium from the PATH, with a profile of its own below dir.
// The page as Chromium's parser built it (--dump-dom).
std::string ChromiumDom(const std::string& pagePath, const std::string& dir);
// The same for many pages in one start of Chromium, each loaded in a frame
// of its own, by each one's path; empty for a page it did not load.
std::map<std::string, std::string> ChromiumDoms(const std::vector<std::string>& pagePaths, const std::string& dir);
// A screenshot of the page's first screen, width by height pixels; empty
// when Chromium drew none.
std::string ChromiumScreenshot(const std::string& pagePath, const std::string& dir, int width, int height);
// One screenshot of many pages from one start of Chromium: each page's first
// screen in a frame of width by height, the frames one below the other.
std::string ChromiumScreenshots(const std::vector<std::string>& pagePaths, const std::string& dir, int width,
                                int height);

// html-validate as make deps installs it.
std::string HtmlValidateProgram();

// Every problem html-validate finds in the pages, with the tests' own
// configuration; empty when there is none.
std::string ValidatorProblems(const std::vector<std::string>& pagePaths);
// The same from one run, each page's problems apart, by its path; what a
// run that names no page says is every page's problem.
std::map<std::string, std::string> ValidatorProblemsOfEach(const std::vector<std::string>& pagePaths);
