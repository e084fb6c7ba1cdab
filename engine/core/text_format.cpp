/*
 * Expands printf-like templates from typed arguments and turns numbers into text. format() scans
 * the template once, parses each conversion into a Spec and hands it with the next argument to
 * render(), which builds the bare text and lets pad() bring it to the requested width. Reals go
 * through fixed(), so templates and direct callers share one rounding rule. No state outlives a
 * call.
 */
#include "engine/core/text_format.hpp"

#include <cmath>
#include <cstdio>

#include "engine/core/math_util.hpp"

namespace engine {

namespace {

struct Spec {
    bool zero_pad = false;
    bool left = false;
    bool plus = false;
    int width = 0;
    // -1 means no precision was given, which differs from an explicit 0: %f prints six decimals,
    // %.0f none.
    int precision = -1;
    char conv = 0;
};

std::string pad(std::string s, const Spec& spec) {
    if (spec.width <= 0 || static_cast<int>(s.size()) >= spec.width) return s;
    size_t n = static_cast<size_t>(spec.width) - s.size();
    if (spec.left) return s + std::string(n, ' ');
    // Zeros go between the sign and the digits: %05d with -42 needs two, giving "-0042". The '-'
    // flag has already won over '0' above, and text is padded with spaces only.
    if (spec.zero_pad && spec.conv != 's') {
        size_t sign = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
        return s.substr(0, sign) + std::string(n, '0') + s.substr(sign);
    }
    return std::string(n, ' ') + s;
}

double as_double(const FmtArg& a) {
    const auto& v = a.value();
    if (auto* i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    if (auto* d = std::get_if<double>(&v)) return *d;
    return 0.0;
}

int64_t as_int(const FmtArg& a) {
    const auto& v = a.value();
    if (auto* i = std::get_if<int64_t>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v)) {
        // Like a cast of a real to a whole number: drops the fraction.
        if (!std::isfinite(*d)) return 0;
        return static_cast<int64_t>(*d);
    }
    // Text given to a numeric conversion counts as 0; it is not parsed.
    return 0;
}

std::string render(const Spec& spec, const FmtArg& arg) {
    std::string out;
    switch (spec.conv) {
        case 'd':
        case 'i': {
            int64_t v = as_int(arg);
            out = std::to_string(v);
            if (spec.plus && v >= 0) out = "+" + out;
            break;
        }
        case 'x': {
            char buf[32];
            // Negative values print as their 64-bit two's complement, so -1 gives sixteen f's.
            std::snprintf(buf, sizeof buf, "%llx", static_cast<unsigned long long>(as_int(arg)));
            out = buf;
            break;
        }
        case 'f': {
            out = fixed(as_double(arg), spec.precision < 0 ? 6 : spec.precision);
            if (spec.plus && as_double(arg) >= 0) out = "+" + out;
            break;
        }
        case 's': {
            const auto& v = arg.value();
            if (auto* s = std::get_if<std::string_view>(&v)) {
                out = std::string(*s);
            } else if (auto* i = std::get_if<int64_t>(&v)) {
                out = std::to_string(*i);
            } else {
                // %s accepts numbers too; a real gets two decimals, so 1.5 reads "1.50".
                out = fixed(std::get<double>(v), 2);
            }
            break;
        }
        default:
            break;
    }
    return pad(std::move(out), spec);
}

}  // namespace

std::string format(std::string_view tmpl, std::initializer_list<FmtArg> args) {
    std::string out;
    out.reserve(tmpl.size() + 16);
    auto next = args.begin();
    for (size_t i = 0; i < tmpl.size(); ++i) {
        char c = tmpl[i];
        if (c != '%') {
            out += c;
            continue;
        }
        if (i + 1 < tmpl.size() && tmpl[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        Spec spec;
        size_t j = i + 1;
        for (; j < tmpl.size(); ++j) {
            if (tmpl[j] == '0')
                spec.zero_pad = true;
            else if (tmpl[j] == '-')
                spec.left = true;
            else if (tmpl[j] == '+')
                spec.plus = true;
            else
                break;
        }
        while (j < tmpl.size() && tmpl[j] >= '0' && tmpl[j] <= '9')
            spec.width = spec.width * 10 + (tmpl[j++] - '0');
        if (j < tmpl.size() && tmpl[j] == '.') {
            spec.precision = 0;
            ++j;
            while (j < tmpl.size() && tmpl[j] >= '0' && tmpl[j] <= '9')
                spec.precision = spec.precision * 10 + (tmpl[j++] - '0');
        }
        if (j >= tmpl.size() || std::string_view("difsx").find(tmpl[j]) == std::string_view::npos) {
            // Only the '%' is emitted and i stays put, so whatever was scanned after it is read
            // again as plain text and no argument is used up: "100% done" comes out unchanged.
            out += c;  // not a conversion: keep the '%' as text
            continue;
        }
        spec.conv = tmpl[j] == 'i' ? 'd' : tmpl[j];
        // With no argument left the conversion vanishes whole, padding included.
        if (next != args.end()) out += render(spec, *next++);
        i = j;
    }
    return out;
}

std::string thousands(int64_t value) {
    bool neg = value < 0;
    // Adding 1 before negating keeps the lowest int64_t from overflowing; the unsigned 1 added
    // afterwards restores the magnitude.
    uint64_t u = neg ? static_cast<uint64_t>(-(value + 1)) + 1u : static_cast<uint64_t>(value);
    std::string digits = std::to_string(u);
    std::string out;
    int count = 0;
    for (size_t i = digits.size(); i-- > 0;) {
        out.insert(out.begin(), digits[i]);
        // The i > 0 test prevents a leading dot: 123456 gives "123.456", not ".123.456".
        if (++count % 3 == 0 && i > 0) out.insert(out.begin(), '.');
    }
    return neg ? "-" + out : out;
}

std::string fixed(double value, int decimals) {
    if (!std::isfinite(value)) return value != value ? "nan" : (value < 0 ? "-inf" : "inf");
    if (decimals < 0) decimals = 0;
    if (decimals > 9) decimals = 9;
    // Rounding comes before printing because "%.*f" works on the stored binary value and typically
    // sends an exact half such as 0.125 to "0.12".
    double r = round_to(value, decimals);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, r);
    std::string s = buf;
    // Drops the sign when only zeros are left: -0.04 at one decimal prints "0.0", while "-0.1"
    // contains another digit and keeps it.
    if (s.size() > 1 && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos)
        s.erase(0, 1);  // no "-0.0"
    return s;
}

}  // namespace engine
