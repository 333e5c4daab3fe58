#include "input/kind_effects.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(KindEffects, EachKindEnablesItsWindows) {
    Document document;
    document.structureKind = StructureKind::Truss;
    KindEffects truss = kindEffects(document);
    EXPECT_TRUE(truss.trussGenerators && truss.pointLoads);
    EXPECT_FALSE(truss.portal || truss.floor || truss.bracing || truss.uniformLoads ||
                 truss.floorViews);

    document.analysis.members.emplace_back().member = 1;
    document.analysis.revision = document.revision();
    EXPECT_TRUE(kindEffects(document).bracing) << "a truss with results of its model";
    document.changed(DocumentPart::Geometry);
    EXPECT_FALSE(kindEffects(document).bracing) << "results of an earlier model brace nothing";
    document.analysis.revision = document.revision();

    document.structureKind = StructureKind::Frame;
    KindEffects frame = kindEffects(document);
    EXPECT_TRUE(frame.portal && frame.pointLoads && !frame.uniformLoads && !frame.bracing);

    document.structureKind = StructureKind::Floor;
    KindEffects floor = kindEffects(document);
    EXPECT_TRUE(floor.floor && floor.uniformLoads && floor.floorViews && !floor.pointLoads);
}

} // namespace
} // namespace kav
