#pragma once
// What a print run hands to the catalogue as it walks a disk: each entry,
// as the walk lists it. The front end says whether the run records, and
// where; the print run sets the recorder for the time of its walk.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/volume/file_info.h"

namespace catlabel {

// The texts are the walk's, for the time of the call.
struct RecordedEntry {
  std::string_view folder;     // the directory's drive path, "\" or \GAMES\OLD (CP437)
  std::string_view shortName;  // the 8.3 name (CP437)
  std::string_view longName;   // the entry's own name (UTF-8); empty when it is the 8.3 name
  FileInfo info;
  std::uint8_t attributes = 0;  // dosAttribute bits; none for a member
  bool member = false;  // an archive member: it belongs to the last disk file recorded before it
};

class EntryRecorder {
 public:
  virtual ~EntryRecorder() = default;
  // Neither throws: what goes wrong waits for whoever ends the recording.
  // The walk starts from the root again: what it gave before is dropped.
  virtual void walkStarted() = 0;
  virtual void entry(const RecordedEntry& entry) = 0;
};

struct CatalogueRecording {
  bool record = false;       // the command line's choice (--no-record)
  std::string databasePath;  // the catalogue file named on the command line; empty: catlabel.conf's or the default
  EntryRecorder* recorder = nullptr;  // while a print run records its walk
  std::string problem;  // why the last run's record could not be kept, for the front end to say
  int recordedDisk = 0;  // the number of the disk the last run recorded; 0 when it recorded none
};

}  // namespace catlabel
