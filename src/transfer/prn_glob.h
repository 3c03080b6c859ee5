#pragma once
// Printer helpers: the printed documents are laid out in units of 1/300 inch.

// Device pixels of v units: v x factor, rounded to the nearest integer, an exact half to
// the even neighbour.
int DruckX(double v);
int DruckY(double v);
