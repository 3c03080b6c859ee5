/*
 * Prints the copies one after another, form before list, letting Qt handle pending events between
 * the two documents.
 */
#include "transfer/Druckdokumente.h"

#include <QCoreApplication>

void DruckeKopien(QPrinter& drucker, int kopien, const Transferzustand& zustand, const Jobvorbereitung& vorbereitung) {
  for (int k = 1; k <= kopien; ++k) {
    DruckeMeldebogen(drucker, k, kopien, zustand, vorbereitung);
    QCoreApplication::processEvents();
    DruckeMeldeliste(drucker, k, kopien, zustand, vorbereitung);
  }
}
