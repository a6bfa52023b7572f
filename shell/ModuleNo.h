#pragma once
// The numbers by which the chart window knows its calling topic (ModuleNo).
// Each topic's number is written here once; the topics register under
// these names, the window itself never tests a number.

#include <QtGlobal>

namespace Module {

inline constexpr quint16 None = 0;
inline constexpr quint16 Absatz = 1;
inline constexpr quint16 Finanzierung = 3;
inline constexpr quint16 Investition = 4;
inline constexpr quint16 Kostenrechnung = 5;
inline constexpr quint16 Produktion = 6;
inline constexpr quint16 Rechnungswesen = 7;
inline constexpr quint16 Wirtschaftsmathematik = 8;
inline constexpr quint16 Vernaxis = 9;
// Procurement owns 21 … 29: 21 for the ABC curve, stock and warehouse
// charts, 25 for the order-quantity charts.
inline constexpr quint16 BeschaffungLager = 21;
inline constexpr quint16 BeschaffungBestellmenge = 25;
inline constexpr quint16 BeschaffungLast = 29;

}  // namespace Module
