#include "store/catalogue_opening.h"

#include "store/postgres_store.h"
#include "store/sqlite_store.h"

namespace catlabel {

bool isPostgresLocation(const std::string& location) {
  return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

std::unique_ptr<CatalogueStore> openCatalogue(const std::string& location) {
  return isPostgresLocation(location) ? openPostgresCatalogue(location) : openSqliteCatalogue(location);
}

namespace {

// A recording that keeps the store it records into open.
class StoreRecording : public DiskRecording {
 public:
  explicit StoreRecording(std::unique_ptr<CatalogueStore> store)
      : store_(std::move(store)), recording_(store_->recordDisk()) {}
  void walkStarted() override { recording_->walkStarted(); }
  void entry(const RecordedEntry& entry) override { recording_->entry(entry); }
  bool walked() const override { return recording_->walked(); }
  int commit(const DiskFacts& facts) override { return recording_->commit(facts); }
  void expectDisk(std::function<VolumeIdentity()> identity) override { recording_->expectDisk(std::move(identity)); }

 private:
  std::unique_ptr<CatalogueStore> store_;
  std::unique_ptr<DiskRecording> recording_;
};

}  // namespace

std::unique_ptr<DiskRecording> recordIntoCatalogue(const std::string& location) {
  if (isPostgresLocation(location)) return std::make_unique<StoreRecording>(openPostgresCatalogue(location));
  return recordIntoSqliteCatalogue(location);
}

// user:secret@host becomes user@host, and a password=... parameter goes.
std::string locationForMessages(const std::string& location) {
  if (!isPostgresLocation(location)) return location;
  const std::size_t query = location.find('?');
  std::string shown = location.substr(0, query);
  const std::size_t start = shown.find("://") + 3;
  const std::size_t at = shown.rfind('@'), colon = shown.find(':', start);
  if (at != std::string::npos && at > start && colon < at) shown.erase(colon, at - colon);
  if (query == std::string::npos) return shown;
  std::string kept;
  std::size_t from = query + 1;
  while (from <= location.size()) {
    std::size_t end = location.find('&', from);
    if (end == std::string::npos) end = location.size();
    const std::string parameter = location.substr(from, end - from);
    if (!parameter.empty() && !parameter.starts_with("password="))
      kept += (kept.empty() ? "?" : "&") + parameter;
    from = end + 1;
  }
  return shown + kept;
}

}  // namespace catlabel
