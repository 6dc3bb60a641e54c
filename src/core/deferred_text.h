#pragma once
// A text worked out on first use: some start-up values cost host look-ups
// that most runs never need.
#include <functional>
#include <string>
#include <utility>

namespace catlabel {

class DeferredText {
 public:
  DeferredText() = default;
  explicit DeferredText(std::string text) : text_(std::move(text)) {}
  DeferredText& operator=(std::string text) {
    text_ = std::move(text);
    make_ = nullptr;
    return *this;
  }
  // The text becomes make's result, worked out when it is first read.
  void defer(std::function<std::string()> make) {
    text_.clear();
    make_ = std::move(make);
  }
  bool deferred() const { return static_cast<bool>(make_); }
  const std::string& text() const {
    if (make_) {
      text_ = make_();
      make_ = nullptr;
    }
    return text_;
  }
  bool empty() const { return text().empty(); }

 private:
  mutable std::string text_;
  mutable std::function<std::string()> make_;
};

}  // namespace catlabel
