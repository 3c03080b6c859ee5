/*
 * Pins the six-byte Real48 number format: its exact bytes, the rounding of values it cannot hold,
 * sums and output with two decimals, and what happens outside its range.
 */
#include <gtest/gtest.h>

#include <vector>

#include "basis/Real48.h"

using namespace basis;

namespace {

struct Muster {
  long double wert;
  std::array<std::uint8_t, 6> bytes;
};

TEST(Real48, BekannteBytemuster) {
  const std::vector<Muster> muster = {
      {0.0L, {0, 0, 0, 0, 0, 0}},
      {1.0L, {0x81, 0, 0, 0, 0, 0}},
      {0.5L, {0x80, 0, 0, 0, 0, 0}},
      {10.0L, {0x84, 0, 0, 0, 0, 0x20}},   // e = 132, f = 2^37
      {12.5L, {0x84, 0, 0, 0, 0, 0x48}},
      {-2.5L, {0x82, 0, 0, 0, 0, 0xA0}},   // sign in the top bit of byte 5
      {3.0L, {0x82, 0, 0, 0, 0, 0x40}},
  };
  // Both directions are checked. For 10 the exponent byte 132 gives 2^(132 - 129) = 8, and f adds
  // 2^37 / 2^39 = 0.25, so 8 * 1.25 = 10.
  for (const auto& m : muster) {
    EXPECT_EQ(Real48::Aus(m.wert).bytes, m.bytes) << static_cast<double>(m.wert);
    EXPECT_EQ(Real48{m.bytes}.Wert(), m.wert);
  }
}

TEST(Real48, NichtExakteWerteRundenAufDieNaechsteDarstellung) {
  const Real48 zehntel = Real48::Aus(0.1L);
  EXPECT_NEAR(static_cast<double>(zehntel.Wert()), 0.1, 1e-12);
  // Stored back and read again, a value does not move.
  EXPECT_EQ(Real48::Aus(zehntel.Wert()), zehntel);
}

TEST(Real48, SummenUndFormat) {
  Real48 summe = Real48::Aus(2.5L);
  // 3.3 has no exact form, but the error stays far below a cent.
  for (int i = 0; i < 3; ++i) summe = summe + Real48::Aus(3.3L);
  EXPECT_EQ(MitZweiDezimalen(summe, 10), "     12.40");
  EXPECT_EQ(MitZweiDezimalen(Real48::Aus(12.5L), 10), "     12.50");
  EXPECT_EQ(MitZweiDezimalen(Real48{}, 10), "      0.00");
  // The width is a minimum: 12 characters come out uncut.
  EXPECT_EQ(MitZweiDezimalen(Real48::Aus(123456789.0L), 10), "123456789.00");
  EXPECT_EQ(MitZweiDezimalen(Real48::Aus(12.5L) - Real48::Aus(10.0L), 10), "      2.50");
}

TEST(Real48, AusserhalbDesBereichs) {
  EXPECT_THROW(Real48::Aus(1e40L), std::range_error);
  // Too small becomes zero, while too large throws.
  EXPECT_EQ(Real48::Aus(1e-45L), Real48{});
}

}  // namespace
