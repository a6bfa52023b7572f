#pragma once
// Figures as a table shows them. A "=" row is worked out from the rows
// above it as they are shown (rounded to their decimals), so that it equals
// what a reader adds up by hand; the figures behind stay exact.

// value rounded to decimals places as every number text rounds it.
double AsShown(double value, int decimals);
