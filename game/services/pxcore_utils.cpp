/*
 * Wraps the static methods of a Java utility class, builds the share text and computes MD5 digests
 * in plain C++. Queries and the alert run inside query, which turns a Java error into a logged
 * warning and a default value. SocialShare calls Java directly, so its errors travel through
 * PellorksNativeShare::Share to the caller. MD5 needs neither Java nor any shared state.
 */
#include "game/services/pxcore_utils.h"

#include <array>
#include <cstdint>
#include <exception>
#include <functional>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/device_services.h"
#include "engine/platform/java_bridge.h"

namespace pellorks {

namespace {
// Built on first use and then kept. The queries call it inside their lambdas, so an error thrown
// while building it also ends in the fallback; a static whose construction threw is tried again on
// the next call.
const bk::JavaClass& proxy() {
    static const bk::JavaClass c(PXCoreUtils::JAVA_CLASS);
    return c;
}
const bk::JavaClass& hostClass() {
    static const bk::JavaClass c(PXCoreUtils::PLAYER_CLASS);
    return c;
}
// Read afresh for each call and not cached, so a replaced activity is not held on to here.
bk::JavaObject activity() {
    return hostClass().getStatic<bk::JavaObject>("currentActivity");
}

// A query that falls back to `fallback` on any error of the Java side.
template <class R>
R query(const char* what, R fallback, const std::function<R()>& call) {
    try {
        // Callers name R explicitly, because a lambda argument gives the compiler nothing to
        // deduce std::function<R()> from. Only exceptions derived from std::exception lead to the
        // fallback.
        return call();
    } catch (const std::exception& e) {
        bk::Log::warning(std::string("PXCoreUtils::") + what + " failed: " + e.what());
    }
    return fallback;
}
}  // namespace

void PXCoreUtils::ShowAlertDialog(const std::string& title, const std::string& description) {
    if (bk::Application::isEditor()) {
        bk::Log::warning("[" + title + "]" + description);
        return;
    }
    query<bool>("ShowAlertDialog", false, [&] {
        proxy().callStatic("showAlertDialog", activity(), title, description);
        // The Java call yields nothing, so this value only satisfies query's signature; the result
        // is dropped.
        return true;
    });
}

std::string PXCoreUtils::ShareText(const std::string& title, const std::string& description,
                                   const std::string& link) {
    if (title.empty()) {
        // The space is written even when the description or the link is empty.
        return description + " " + link;
    }
    return "【" + title + "】\n" + description + " " + link;
}

void PXCoreUtils::SocialShare(const std::string& title, const std::string& description,
                              const std::string& link, const std::string& imagePath) {
    proxy().callStatic("openShareDialog", activity(), ShareText(title, description, link),
                       imagePath);
}

std::string PXCoreUtils::ReadTextFileFromAssets(const std::string& fileName) {
    return query<std::string>("ReadTextFileFromAssets", "", [&] {
        return proxy().callStatic<std::string>("readTextFileFromAssets", activity(), fileName);
    });
}

std::string PXCoreUtils::GetDeviceCRC() {
    return query<std::string>("GetDeviceCRC", "unknown",
                              [] { return proxy().callStatic<std::string>("getDeviceCRC"); });
}

std::string PXCoreUtils::GetAppVersion() {
    return query<std::string>("GetAppVersion", "unknown", [] {
        return proxy().callStatic<std::string>("getAppVersion", activity());
    });
}

std::string PXCoreUtils::GetAppName() {
    return query<std::string>("GetAppName", "unknown", [] {
        return proxy().callStatic<std::string>("getAppName", activity());
    });
}

bool PXCoreUtils::IsDebugVersion() {
    return query<bool>("IsDebugVersion", false,
                       [] { return proxy().callStatic<bool>("isDebugVersion", activity()); });
}

std::string PXCoreUtils::EncodeBase64(const std::string& text) {
    return query<std::string>(
        "EncodeBase64", "", [&] { return proxy().callStatic<std::string>("encodeBase64", text); });
}

std::string PXCoreUtils::DecodeBase64(const std::string& text) {
    return query<std::string>(
        "DecodeBase64", "", [&] { return proxy().callStatic<std::string>("decodeBase64", text); });
}

namespace {
// MD5 as RFC 1321 gives it: 64-byte blocks, four rounds of sixteen steps.
constexpr std::array<uint32_t, 64> kSine = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
// Left-rotation amount for each step; a round repeats its own four amounts. They lie between 4 and
// 23, which keeps both shifts in rotl within the defined range of 1 to 31.
constexpr std::array<uint32_t, 64> kShift = {
    7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
    14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
    4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};

uint32_t rotl(uint32_t x, uint32_t c) {
    return (x << c) | (x >> (32 - c));
}

// Pads the message to whole 64-byte blocks, mixes each block into the four state words, then
// prints the state as hexadecimal. The text may hold any bytes, zeros included, since its length
// comes from size().
std::string md5Hex(const std::string& text) {
    std::string msg = text;
    // Taken before padding, because the digest covers the length of the original text in bits.
    const uint64_t bits = static_cast<uint64_t>(text.size()) * 8;
    msg.push_back(static_cast<char>(0x80));
    // Leaves exactly eight bytes of the last block for the length. A 3-byte text grows to 56 and
    // then 64 bytes; a 56-byte text has no room left after the 0x80, so it grows to 120 and then
    // 128, two blocks.
    while (msg.size() % 64 != 56) {
        msg.push_back('\0');
    }
    // Lowest byte first: the 24 bits of a 3-byte text are stored as 0x18 followed by seven zeros.
    for (int i = 0; i < 8; ++i) {
        msg.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
    }
    uint32_t h[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (size_t block = 0; block < msg.size(); block += 64) {
        uint32_t m[16];
        for (int i = 0; i < 16; ++i) {
            m[i] = 0;
            for (int b = 3; b >= 0; --b) {
                // Words are little-endian, so the highest byte is taken first: 61 62 63 80 becomes
                // 0x80636261. Without the unsigned char cast, a byte of 0x80 or more could be
                // sign-extended and spoil the word.
                m[i] = (m[i] << 8) | static_cast<unsigned char>(msg[block + 4 * i + b]);
            }
        }
        uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
        for (uint32_t i = 0; i < 64; ++i) {
            uint32_t f = 0;
            // Index of the message word for this step. Each round uses all sixteen words once, in
            // its own order: the second starts 1, 6, 11, the third 5, 8, 11, the fourth 0, 7, 14.
            uint32_t g = 0;
            if (i < 16) {
                f = (b & c) | (~b & d);
                g = i;
            } else if (i < 32) {
                f = (d & b) | (~d & c);
                g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
            } else {
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
            }
            // The order matters: d is saved before it is overwritten, and b is computed from the
            // old a and b before a receives the saved d.
            const uint32_t next = d;
            d = c;
            c = b;
            b = b + rotl(a + f + kSine[i] + m[g], kShift[i]);
            a = next;
        }
        // The block's result is added to the state it started from, wrapping at 2^32, and the next
        // block continues from there.
        h[0] += a;
        h[1] += b;
        h[2] += c;
        h[3] += d;
    }
    static const char* hex = "0123456789abcdef";
    std::string out;
    // Bytes leave each word lowest first, so a word 0x67452301 prints as "01234567".
    for (uint32_t word : h) {
        for (int i = 0; i < 4; ++i) {
            const uint32_t byte = (word >> (8 * i)) & 0xff;
            out.push_back(hex[byte >> 4]);
            out.push_back(hex[byte & 0xf]);
        }
    }
    return out;
}
}  // namespace

std::string PXCoreUtils::GetMD5Hash(const std::string& text) {
    return md5Hex(text);
}

void PellorksNativeShare::Share(const std::string& title, const std::string& description,
                                const std::string& link, const std::string& imagePath) {
    if (bk::Application::isEditor()) {
        bk::ShareSheet::open(PXCoreUtils::ShareText(title, description, link), imagePath);
        return;
    }
    PXCoreUtils::SocialShare(title, description, link, imagePath);
}

}  // namespace pellorks
