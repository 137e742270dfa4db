/*
 * Declares the fields of a button that also carries an advertising state visualizer.
 */
#include "ui/buttons/AdvertisingButton.h"

#include "engine/scene/Fields.h"

namespace ui {

REGISTER_COMPONENT(AdvertisingButton);

void AdvertisingButton::Describe(Fields& fields) {
    DescribeButton(fields);
    fields("advertisingStateVisualizer", _advertisingStateVisualizer);
}

}  // namespace ui
