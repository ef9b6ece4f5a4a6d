#include "OwnDeflate.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <queue>
#include <span>
#include <vector>

namespace torimoa {
namespace {

constexpr std::size_t kWindow = 32768;  // bytes a distance may reach back
constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kMaxMatch = 258;
// Bits of a three-byte hash: enough for a window's places, fewer for a short
// stream (whose table is cleared for every stream).
constexpr unsigned kMostHashBits = 15;
constexpr unsigned kFewestHashBits = 9;
constexpr std::size_t kBlockSymbols = 16384;  // literals and matches per block
constexpr std::size_t kMostStored = 65535;    // bytes in one stored block

constexpr int kLiteralLengthCodes = 286;
constexpr int kDistanceCodes = 30;
constexpr int kCodeLengthCodes = 19;
constexpr int kEndOfBlock = 256;
constexpr int kMostBits = 15;           // of a literal/length or distance code
constexpr int kMostCodeLengthBits = 7;  // of a code-length code

// RFC 1951, 3.2.5: where each length and distance code starts, and how many
// extra bits follow it.
constexpr std::array<std::uint16_t, 29> kLengthBase{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                    15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                    67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase{
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra{0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                      4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                      9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which the code-length code's lengths are sent.
constexpr std::array<std::uint8_t, kCodeLengthCodes> kCodeLengthOrder{
    16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Index of the last base not above `value`.
template <std::size_t N>
constexpr int CodeFor(const std::array<std::uint16_t, N>& bases, unsigned value) {
  int code = 0;
  while (code + 1 < static_cast<int>(N) && bases[static_cast<std::size_t>(code + 1)] <= value) {
    ++code;
  }
  return code;
}

// The length code of every match length (3 .. 258), looked up rather than
// searched for, since every match needs it twice.
constexpr std::array<std::uint8_t, kMaxMatch + 1> kLengthCodeOf = [] {
  std::array<std::uint8_t, kMaxMatch + 1> codes{};
  for (std::size_t length = kMinMatch; length <= kMaxMatch; ++length) {
    codes[length] = static_cast<std::uint8_t>(CodeFor(kLengthBase, static_cast<unsigned>(length)));
  }
  return codes;
}();

// The distance code of distance d: d - 1 below 256 looks up entry d - 1,
// longer distances entry 256 + (d - 1) / 128 (every code from 16 on spans a
// multiple of 128 distances).
constexpr std::array<std::uint8_t, 512> kDistanceCodeOf = [] {
  std::array<std::uint8_t, 512> codes{};
  for (unsigned i = 0; i < 256; ++i) {
    codes[i] = static_cast<std::uint8_t>(CodeFor(kDistanceBase, i + 1));
    codes[256 + i] = static_cast<std::uint8_t>(CodeFor(kDistanceBase, (i << 7U) + 1));
  }
  return codes;
}();

std::size_t DistanceCode(unsigned distance) {
  const unsigned d = distance - 1;
  return d < 256 ? kDistanceCodeOf[d] : kDistanceCodeOf[256 + (d >> 7U)];
}

std::uint32_t Adler32(std::string_view bytes) {
  constexpr std::uint32_t kModulus = 65521;
  constexpr std::size_t kRun = 5552;  // the most bytes before the sums can overflow
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  while (!bytes.empty()) {
    const std::size_t run = std::min(kRun, bytes.size());
    for (const char c : bytes.substr(0, run)) {
      a += static_cast<unsigned char>(c);
      b += a;
    }
    a %= kModulus;
    b %= kModulus;
    bytes.remove_prefix(run);
  }
  return (b << 16U) | a;
}

// Bits go out from the least significant end, as RFC 1951 packs them.
class BitWriter {
 public:
  explicit BitWriter(std::string& out) : out_(out) {}
  void put(std::uint32_t bits, int count) {
    pending_ |= static_cast<std::uint64_t>(bits) << filled_;
    filled_ += count;
    while (filled_ >= 8) {
      out_.push_back(static_cast<char>(pending_ & 0xFFU));
      pending_ >>= 8U;
      filled_ -= 8;
    }
  }
  void toByteBoundary() {
    if (filled_ > 0) {
      put(0, 8 - filled_);
    }
  }
  std::string& bytes() { return out_; }

 private:
  std::string& out_;
  std::uint64_t pending_ = 0;
  int filled_ = 0;
};

using Symbol = OwnDeflater::Symbol;

// Huffman code lengths for the counts, none longer than `mostBits`. At least
// two symbols get a code, so every code is complete, as inflaters want.
std::vector<std::uint8_t> CodeLengths(std::span<const std::uint32_t> counts, int mostBits) {
  std::vector<std::uint32_t> weights(counts.begin(), counts.end());
  auto used = static_cast<std::size_t>(
      std::count_if(weights.begin(), weights.end(), [](std::uint32_t w) { return w != 0; }));
  for (std::size_t i = 0; used < 2 && i < weights.size(); ++i) {
    if (weights[i] == 0) {
      weights[i] = 1;
      ++used;
    }
  }
  const std::size_t n = weights.size();
  std::vector<std::uint8_t> lengths(n);
  for (;;) {
    // The tree: leaves 0 .. n-1, inner nodes after them; each node's parent.
    std::vector<std::size_t> parent(2 * n, 0);
    using Node = std::pair<std::uint64_t, std::size_t>;  // weight, node
    std::priority_queue<Node, std::vector<Node>, std::greater<>> queue;
    for (std::size_t i = 0; i < n; ++i) {
      if (weights[i] != 0) {
        queue.emplace(weights[i], i);
      }
    }
    std::size_t next = n;
    while (queue.size() > 1) {
      const Node a = queue.top();
      queue.pop();
      const Node b = queue.top();
      queue.pop();
      parent[a.second] = next;
      parent[b.second] = next;
      queue.emplace(a.first + b.first, next++);
    }
    const std::size_t root = next - 1;
    int longest = 0;
    for (std::size_t i = 0; i < n; ++i) {
      int depth = 0;
      if (weights[i] != 0) {
        for (std::size_t at = i; at != root; at = parent[at]) {
          ++depth;
        }
      }
      lengths[i] = static_cast<std::uint8_t>(std::min(depth, 255));
      longest = std::max(longest, depth);
    }
    if (longest <= mostBits) {
      return lengths;
    }
    // Too deep: flatten the counts and build again.
    for (std::uint32_t& w : weights) {
      if (w != 0) {
        w = (w + 1) / 2;
      }
    }
  }
}

// The canonical codes for the lengths (RFC 1951, 3.2.2), bit-reversed for
// the least-significant-first writer.
std::vector<std::uint16_t> CanonicalCodes(std::span<const std::uint8_t> lengths) {
  std::array<std::uint16_t, kMostBits + 2> count{};
  for (const std::uint8_t l : lengths) {
    ++count[l];
  }
  count[0] = 0;
  std::array<std::uint16_t, kMostBits + 2> nextCode{};
  unsigned code = 0;
  for (int bits = 1; bits <= kMostBits; ++bits) {
    code = (code + count[static_cast<std::size_t>(bits - 1)]) << 1U;
    nextCode[static_cast<std::size_t>(bits)] = static_cast<std::uint16_t>(code);
  }
  std::vector<std::uint16_t> codes(lengths.size());
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    const unsigned length = lengths[i];
    if (length == 0) {
      continue;
    }
    const unsigned forward = nextCode[length]++;
    unsigned reversed = 0;
    for (unsigned bit = 0; bit < length; ++bit) {
      reversed |= ((forward >> bit) & 1U) << (length - 1 - bit);
    }
    codes[i] = static_cast<std::uint16_t>(reversed);
  }
  return codes;
}

// One code-length symbol: a length 0..15, or a repeat (16, 17, 18) with its
// extra bits.
struct LengthSymbol {
  std::uint8_t symbol;
  std::uint8_t extra;
  std::uint8_t extraBits;
};

// The lengths of both codes as one sequence, runs shortened (RFC 1951, 3.2.7).
std::vector<LengthSymbol> RunLengths(std::span<const std::uint8_t> lengths) {
  std::vector<LengthSymbol> out;
  std::size_t i = 0;
  while (i < lengths.size()) {
    const std::uint8_t value = lengths[i];
    std::size_t run = 1;
    while (i + run < lengths.size() && lengths[i + run] == value) {
      ++run;
    }
    i += run;
    if (value == 0) {
      while (run >= 11) {
        const std::size_t r = std::min<std::size_t>(run, 138);
        out.push_back({18, static_cast<std::uint8_t>(r - 11), 7});
        run -= r;
      }
      if (run >= 3) {
        out.push_back({17, static_cast<std::uint8_t>(run - 3), 3});
        run = 0;
      }
    } else {
      out.push_back({value, 0, 0});
      --run;
      while (run >= 3) {
        const std::size_t r = std::min<std::size_t>(run, 6);
        out.push_back({16, static_cast<std::uint8_t>(r - 3), 2});
        run -= r;
      }
    }
    for (; run > 0; --run) {
      out.push_back({value, 0, 0});
    }
  }
  return out;
}

void WriteStored(BitWriter& bits, std::string_view bytes, bool last) {
  do {
    const std::size_t length = std::min(kMostStored, bytes.size());
    const bool final = last && length == bytes.size();
    bits.put(final ? 1U : 0U, 3);  // BFINAL, BTYPE 00
    bits.toByteBoundary();
    const auto len = static_cast<std::uint16_t>(length);
    const auto nlen = static_cast<std::uint16_t>(~len);
    bits.put(len, 16);
    bits.put(nlen, 16);
    bits.bytes().append(bytes.substr(0, length));
    bytes.remove_prefix(length);
  } while (!bytes.empty());
}

// One block of `symbols`, which stand for `raw`: with codes of its own, or
// stored when that is smaller.
void WriteBlock(BitWriter& bits, std::span<const Symbol> symbols, std::string_view raw, bool last) {
  std::array<std::uint32_t, kLiteralLengthCodes> literalCounts{};
  std::array<std::uint32_t, kDistanceCodes> distanceCounts{};
  for (const Symbol& s : symbols) {
    if (s.distance == 0) {
      ++literalCounts[s.value];
    } else {
      ++literalCounts[257 + std::size_t{kLengthCodeOf[s.value]}];
      ++distanceCounts[DistanceCode(s.distance)];
    }
  }
  literalCounts[kEndOfBlock] = 1;
  const std::vector<std::uint8_t> literalLengths = CodeLengths(literalCounts, kMostBits);
  const std::vector<std::uint8_t> distanceLengths = CodeLengths(distanceCounts, kMostBits);
  const std::vector<std::uint16_t> literalCodes = CanonicalCodes(literalLengths);
  const std::vector<std::uint16_t> distanceCodes = CanonicalCodes(distanceLengths);

  // Only the codes up to the last one used are sent.
  std::size_t literalsSent = kLiteralLengthCodes;
  while (literalsSent > 257 && literalLengths[literalsSent - 1] == 0) {
    --literalsSent;
  }
  std::size_t distancesSent = kDistanceCodes;
  while (distancesSent > 1 && distanceLengths[distancesSent - 1] == 0) {
    --distancesSent;
  }
  std::vector<std::uint8_t> allLengths(literalLengths.begin(),
                                       literalLengths.begin() + static_cast<long>(literalsSent));
  allLengths.insert(allLengths.end(), distanceLengths.begin(),
                    distanceLengths.begin() + static_cast<long>(distancesSent));
  const std::vector<LengthSymbol> runs = RunLengths(allLengths);
  std::array<std::uint32_t, kCodeLengthCodes> runCounts{};
  for (const LengthSymbol& r : runs) {
    ++runCounts[r.symbol];
  }
  const std::vector<std::uint8_t> runLengths = CodeLengths(runCounts, kMostCodeLengthBits);
  const std::vector<std::uint16_t> runCodes = CanonicalCodes(runLengths);
  std::size_t runLengthsSent = kCodeLengthCodes;
  while (runLengthsSent > 4 && runLengths[kCodeLengthOrder[runLengthsSent - 1]] == 0) {
    --runLengthsSent;
  }

  // The size in bits of the block coded so, to weigh against storing it.
  std::uint64_t codedBits = 3 + 5 + 5 + 4 + 3 * runLengthsSent;
  for (const LengthSymbol& r : runs) {
    codedBits += runLengths[r.symbol] + r.extraBits;
  }
  for (std::size_t i = 0; i < literalCounts.size(); ++i) {
    const std::uint64_t extra = i > 256 ? kLengthExtra[i - 257] : 0;
    codedBits += literalCounts[i] * (literalLengths[i] + extra);
  }
  for (std::size_t i = 0; i < distanceCounts.size(); ++i) {
    codedBits += distanceCounts[i] * (distanceLengths[i] + std::uint64_t{kDistanceExtra[i]});
  }
  const std::uint64_t storedBits = (raw.size() + 5 * (raw.size() / kMostStored + 1)) * 8 + 7;
  if (storedBits < codedBits) {
    WriteStored(bits, raw, last);
    return;
  }

  bits.put(last ? 1U : 0U, 1);
  bits.put(2, 2);  // dynamic Huffman codes
  bits.put(static_cast<std::uint32_t>(literalsSent - 257), 5);
  bits.put(static_cast<std::uint32_t>(distancesSent - 1), 5);
  bits.put(static_cast<std::uint32_t>(runLengthsSent - 4), 4);
  for (std::size_t i = 0; i < runLengthsSent; ++i) {
    bits.put(runLengths[kCodeLengthOrder[i]], 3);
  }
  for (const LengthSymbol& r : runs) {
    bits.put(runCodes[r.symbol], runLengths[r.symbol]);
    bits.put(r.extra, r.extraBits);
  }
  for (const Symbol& s : symbols) {
    if (s.distance == 0) {
      bits.put(literalCodes[s.value], literalLengths[s.value]);
      continue;
    }
    const int lengthCode = kLengthCodeOf[s.value];
    const auto l = static_cast<std::size_t>(257 + lengthCode);
    bits.put(literalCodes[l], literalLengths[l]);
    bits.put(s.value - kLengthBase[static_cast<std::size_t>(lengthCode)],
             kLengthExtra[static_cast<std::size_t>(lengthCode)]);
    const std::size_t d = DistanceCode(s.distance);
    bits.put(distanceCodes[d], distanceLengths[d]);
    bits.put(s.distance - kDistanceBase[d], kDistanceExtra[d]);
  }
  bits.put(literalCodes[kEndOfBlock], literalLengths[kEndOfBlock]);
}

// How hard the encoder looks for matches.
struct Effort {
  int tries;               // earlier places tried for a match
  std::size_t goodEnough;  // a match this long ends the search
  std::size_t lazyBelow;   // a shorter match waits a byte for a longer one
  std::size_t insertUpTo;  // places inside longer matches are not remembered
};

// Earlier places of every three-byte prefix, newest first, in tables the
// caller keeps: `head` is cleared here; `previous` needs no clearing, since a
// chain only reaches places inserted since.
class MatchFinder {
 public:
  MatchFinder(std::string_view data, const Effort& effort, std::vector<std::int32_t>& head,
              std::vector<std::int32_t>& previous)
      : data_(data), effort_(effort), head_(head), previous_(previous) {
    hashBits_ = kFewestHashBits;
    while (hashBits_ < kMostHashBits && (std::size_t{1} << hashBits_) < data.size()) {
      ++hashBits_;
    }
    head_.assign(std::size_t{1} << hashBits_, kNone);
    previous_.resize(kWindow);
  }

  struct Match {
    std::size_t length = 0;
    std::size_t distance = 0;
  };

  // The longest earlier match of the bytes at `at` (inserted or not).
  Match longest(std::size_t at) const {
    Match best;
    if (at + kMinMatch > data_.size()) {
      return best;
    }
    const std::size_t most = std::min(kMaxMatch, data_.size() - at);
    std::int32_t candidate = head_[Hash(at)];
    for (int tries = effort_.tries; candidate != kNone && tries > 0; --tries) {
      const auto from = static_cast<std::size_t>(candidate);
      if (at - from > kWindow) {
        break;
      }
      if (data_[from + best.length] == data_[at + best.length]) {
        std::size_t length = 0;
        while (length < most && data_[from + length] == data_[at + length]) {
          ++length;
        }
        if (length > best.length) {
          best = {length, at - from};
          if (length >= most || length >= effort_.goodEnough) {
            break;
          }
        }
      }
      candidate = previous_[from % kWindow];
    }
    if (best.length < kMinMatch) {
      return {};
    }
    return best;
  }

  void insert(std::size_t at) {
    if (at + kMinMatch > data_.size()) {
      return;
    }
    const std::size_t h = Hash(at);
    previous_[at % kWindow] = head_[h];
    head_[h] = static_cast<std::int32_t>(at);
  }

 private:
  static constexpr std::int32_t kNone = -1;

  std::size_t Hash(std::size_t at) const {
    const std::uint32_t three = static_cast<unsigned char>(data_[at]) |
                                static_cast<unsigned char>(data_[at + 1]) << 8U |
                                static_cast<unsigned char>(data_[at + 2]) << 16U;
    return (three * 2654435761U) >> (32U - hashBits_);
  }

  std::string_view data_;
  Effort effort_;
  unsigned hashBits_;
  std::vector<std::int32_t>& head_;
  std::vector<std::int32_t>& previous_;
};

}  // namespace

bool OwnDeflater::deflate(std::string_view content, Deflater::Level level, std::string& out) {
  const bool tight = level == Deflater::Level::Tight;
  // Tries per match, the length at which the search stops, the length below
  // which the next byte's match is looked at, and the longest match whose
  // places are all remembered (longer ones only by their first): chosen so
  // that a page packs a little tighter than zlib at the same level.
  const Effort effort = tight ? Effort{32, 128, 32, kMaxMatch} : Effort{4, 16, 0, 4};

  out.clear();
  if (content.size() > kMostBytes) {
    return false;
  }
  out.push_back(static_cast<char>(0x78));                 // deflate, 32 KB window
  out.push_back(static_cast<char>(tight ? 0x5E : 0x01));  // level hint; check bits
  BitWriter bits(out);
  MatchFinder finder(content, effort, head_, previous_);
  std::vector<Symbol>& symbols = symbols_;
  symbols.clear();
  symbols.reserve(kBlockSymbols);
  std::size_t blockStart = 0;
  std::size_t at = 0;
  const auto endBlock = [&](bool last) {
    WriteBlock(bits, symbols, content.substr(blockStart, at - blockStart), last);
    symbols.clear();
    blockStart = at;
  };
  while (at < content.size()) {
    MatchFinder::Match match = finder.longest(at);
    finder.insert(at);
    if (match.length == 0) {
      symbols.push_back({static_cast<unsigned char>(content[at]), 0});
      ++at;
    } else {
      // A longer match one byte on is worth a literal first.
      while (match.length < effort.lazyBelow) {
        const MatchFinder::Match next = finder.longest(at + 1);
        if (next.length <= match.length) {
          break;
        }
        symbols.push_back({static_cast<unsigned char>(content[at]), 0});
        ++at;
        finder.insert(at);
        match = next;
      }
      symbols.push_back(
          {static_cast<std::uint16_t>(match.length), static_cast<std::uint16_t>(match.distance)});
      if (match.length <= effort.insertUpTo) {
        for (std::size_t i = at + 1; i < at + match.length; ++i) {
          finder.insert(i);
        }
      }
      at += match.length;
    }
    if (symbols.size() >= kBlockSymbols) {
      endBlock(at == content.size());
    }
  }
  if (!symbols.empty() || blockStart == 0) {
    endBlock(true);
  }
  bits.toByteBoundary();
  const std::uint32_t check = Adler32(content);
  for (const unsigned shift : {24U, 16U, 8U, 0U}) {
    out.push_back(static_cast<char>((check >> shift) & 0xFFU));
  }
  return true;
}

}  // namespace torimoa
