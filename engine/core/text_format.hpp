#pragma once
// printf-style templates on UTF-8 text, with the conversions the game's
// texts use: %d %i %s %f %.Nf %0Nd %Nd %x %%. Arguments are typed values, so a
// template never reads past its arguments: a missing one prints nothing, an
// extra one is ignored.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class FmtArg {
  public:
    FmtArg(int v) : value_(static_cast<int64_t>(v)) {}
    FmtArg(long v) : value_(static_cast<int64_t>(v)) {}
    FmtArg(long long v) : value_(static_cast<int64_t>(v)) {}
    FmtArg(unsigned v) : value_(static_cast<int64_t>(v)) {}
    FmtArg(unsigned long v) : value_(static_cast<int64_t>(v)) {}
    FmtArg(unsigned long long v) : value_(static_cast<int64_t>(v)) {}
    FmtArg(double v) : value_(v) {}
    FmtArg(float v) : value_(static_cast<double>(v)) {}
    FmtArg(const char* v) : value_(std::string_view(v ? v : "")) {}
    FmtArg(std::string_view v) : value_(v) {}
    FmtArg(const std::string& v) : value_(std::string_view(v)) {}
    const std::variant<int64_t, double, std::string_view>& value() const { return value_; }

  private:
    std::variant<int64_t, double, std::string_view> value_;
};

std::string format(std::string_view tmpl, std::initializer_list<FmtArg> args);

// Whole number with "." between thousands: 1234567 -> "1.234.567".
std::string thousands(int64_t value);

// A real with a fixed number of decimals, rounded halves away from zero.
std::string fixed(double value, int decimals);

}  // namespace engine
