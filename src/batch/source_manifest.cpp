/*
 * Reads a list of source paths from a file or standard input and gives back either the paths or a
 * one-line error.
 */
#include "batch/source_manifest.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include "base/program_identity.h"
#include "platform/io/message_escapes.h"

namespace catlabel {

std::vector<std::string> sourcesFromLines(std::istream& lines) {
  std::vector<std::string> sources;
  std::string line;
  while (std::getline(lines, line)) {
    // Only one CR is dropped, and before the test for an empty line, so that a CRLF blank line is
    // passed over too.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) sources.push_back(std::move(line));
  }
  return sources;
}

SourceManifest readSourceManifest(const std::string& file) {
  const std::string failure = std::string(diagnosticPrefix) + "--from cannot read the sources from " +
                              (file == "-" ? std::string("standard input") : escapedForMessage(file)) + ": ";
  std::ifstream fileStream;
  if (file != "-") {
    fileStream.open(file, std::ios::binary);
    if (!fileStream) return {std::nullopt, failure + std::strerror(errno)};
  }
  std::istream& in = file == "-" ? std::cin : fileStream;
  std::vector<std::string> sources = sourcesFromLines(in);
  // Tests bad() because reaching the end of the input sets the fail bit in the normal course.
  if (in.bad()) return {std::nullopt, failure + std::strerror(errno)};
  if (sources.empty()) return {std::nullopt, failure + "it names no SOURCE"};
  return {std::move(sources), {}};
}

}  // namespace catlabel
