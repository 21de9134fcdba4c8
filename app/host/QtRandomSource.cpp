/*
 * Draws from min up to but not including max: Range(0, 3) gives 0, 1 or 2.
 */
#include "host/QtRandomSource.h"

#include <QRandomGenerator>

namespace muse::app {

std::int32_t QtRandomSource::Range(std::int32_t min, std::int32_t max) {
  return QRandomGenerator::global()->bounded(min, max);
}

}  // namespace muse::app
