// The sheet's output fields from a rating: rounding, condensing capacity, duplex sums
// and 8-pole operation.
#include "base/numberformat.h"
#include "calc/artikelrechnung.h"
#include "calc/ausgabewerte.h"

#include <cmath>
#include <gtest/gtest.h>

namespace drel::calc {
namespace {

Bewertung bewertung(double qoV, double qoE, double p) {
    Bewertung b;
    b.QoV = qoV;
    b.QoE = qoE;
    b.P = p;
    return b;
}

ArtikelErgebnis ergebnis(db::Baureihe art) {
    ArtikelErgebnis r;
    r.gerechnet = true;
    r.art = art;
    r.verdichter1 = bewertung(11.4449, 9.2641, 6.2349);
    r.m = 0.09512;
    r.I = 10.79;
    r.IGesamt = 10.79;
    return r;
}

TEST(AusgabeWerte, SingleCompressorRoundsAsTheSheetShows) {
    const AusgabeWerte w = ausgabeWerte(ergebnis(db::Baureihe::QN), false, true);
    EXPECT_DOUBLE_EQ(w.Qo, 11.44);
    EXPECT_DOUBLE_EQ(w.QoE, 9.25); // to 0.05
    EXPECT_DOUBLE_EQ(w.P, 6.23);
    // Qo + P = 17.6798 kW, to 0.05.
    EXPECT_DOUBLE_EQ(w.Qc, 17.70);
    EXPECT_DOUBLE_EQ(w.cop, 11.44 / 6.23);
    EXPECT_DOUBLE_EQ(w.m, 0.09512);
    EXPECT_DOUBLE_EQ(w.I, 10.79);
    EXPECT_DOUBLE_EQ(w.QoGenau, 11.4449);
}

TEST(AusgabeWerte, AirCooledMotorGivesFifteenPercentOfItsPowerToTheAir) {
    const AusgabeWerte w = ausgabeWerte(ergebnis(db::Baureihe::QL), false, true);
    // 11.4449 + 0.85 · 6.2349 = 16.7446 kW, to 0.05.
    EXPECT_DOUBLE_EQ(w.Qc, 16.75);
    // The duplex of the same series counts the whole power.
    EXPECT_DOUBLE_EQ(ausgabeWerte(ergebnis(db::Baureihe::QLDuplex), false, true).Qc, 17.70);
}

TEST(AusgabeWerte, DuplexSumsBothCompressors) {
    ArtikelErgebnis r = ergebnis(db::Baureihe::QNDuplex);
    r.verdichter2 = bewertung(13.7012, 11.0274, 7.4811);
    r.P2 = 7.4811;
    r.IGesamt = 23.5;
    const AusgabeWerte w = ausgabeWerte(r, true, true);
    EXPECT_DOUBLE_EQ(w.Qo2, 13.70);
    EXPECT_DOUBLE_EQ(w.QoE2, 11.05);
    EXPECT_DOUBLE_EQ(w.P2, 7.48);
    EXPECT_DOUBLE_EQ(w.Qo, 11.44 + 13.70);
    EXPECT_DOUBLE_EQ(w.QoE, 9.25 + 11.05);
    EXPECT_DOUBLE_EQ(w.P, 6.23 + 7.48);
    // Each compressor's condensing capacity is rounded before the sum: 17.70 + 21.20.
    EXPECT_DOUBLE_EQ(w.Qc, 17.70 + 21.20);
    EXPECT_DOUBLE_EQ(w.cop, (11.44 + 13.70) / (6.23 + 7.48));
    EXPECT_DOUBLE_EQ(w.I, 23.5);
    EXPECT_DOUBLE_EQ(w.QoGenau, w.Qo);
}

TEST(AusgabeWerte, EightPoleOperationDividesTheSumsAndHalvesTheCurrent) {
    const AusgabeWerte w = ausgabeWerte(ergebnis(db::Baureihe::QN), false, false);
    EXPECT_DOUBLE_EQ(w.Qo, roundShown(11.44 / kAchtPolFaktor, 2));
    EXPECT_DOUBLE_EQ(w.P, roundShown(6.23 / kAchtPolFaktor, 2));
    EXPECT_DOUBLE_EQ(w.m, roundShown(0.09512 / kAchtPolFaktor, 3));
    EXPECT_DOUBLE_EQ(w.I, 10.79 / 2.0);
    EXPECT_DOUBLE_EQ(w.QoGenau, 11.4449 / kAchtPolFaktor);
}

TEST(AusgabeWerte, NoRatingLeavesEveryFieldEmpty) {
    ArtikelErgebnis r = ergebnis(db::Baureihe::QN);
    r.gerechnet = false;
    const AusgabeWerte w = ausgabeWerte(r, false, true);
    EXPECT_TRUE(std::isnan(w.Qo));
    EXPECT_TRUE(std::isnan(w.Qc));
    EXPECT_TRUE(std::isnan(w.I));
}

} // namespace
} // namespace drel::calc
