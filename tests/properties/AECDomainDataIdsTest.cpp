// The AEC type and subtype identifiers: every exported constant against the
// text its name calls for, the shared texts, and the counts.
#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TextHelpers.h"
#include "zel/properties/AECDomainDataSubTypeIds.h"
#include "zel/properties/AECDomainDataTypeIds.h"

namespace Zel::test {
namespace {

struct NamedConstant {
    std::string name;      // the constant's name without its "k"
    std::string typePart;  // subtypes: the type part of the name
    std::string subPart;   // subtypes: the subtype part of the name
    const UTF8String* constant;
};

// Read through the exported symbols, as a plug-in reads them.
std::vector<NamedConstant> TypeIds()
{
    // The .def file expands to one initialiser per identifier. The macro's word argument is left
    // out of the entry on purpose: the texts are to be tested against the names, and comparing
    // them with the table's own word would prove less.
    return {
#define ZEL_AEC_TYPE_ID(name, word) {#name, "", "", &AECDomainDataTypeIds::k##name},
#include "zel/properties/AECDomainDataTypeIds.def"
#undef ZEL_AEC_TYPE_ID
    };
}

// Neighbouring string literals join, so the pair Wall and Shear gives the name "SubtypeWallShear"
// and the address of kSubtypeWallShear. The type may be empty, as for kSubtypeUserDefined, and
// typePart is then empty as well.
std::vector<NamedConstant> SubTypeIds()
{
    return {
#define ZEL_AEC_SUBTYPE_ID(type, sub, words) \
    {"Subtype" #type #sub, #type, #sub, &AECDomainDataSubTypeIds::kSubtype##type##sub},
#include "zel/properties/AECDomainDataSubTypeIds.def"
#undef ZEL_AEC_SUBTYPE_ID
    };
}

std::string Lowered(std::string text)
{
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string WithoutUnderscores(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '_'), text.end());
    return text;
}

// Counts by text and not by address, so constants that share a text count once.
size_t DistinctTexts(const std::vector<NamedConstant>& constants)
{
    std::set<std::string> texts;
    for (const NamedConstant& c : constants) {
        texts.insert(Std(*c.constant));
    }
    return texts.size();
}

// Upper-case letters and hyphens are refused. An empty text would pass, since all_of is true for
// an empty range; the comparisons in the tests rule that out.
bool IsIdentifierText(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == ':' || c == '_';
    });
}

// A constant that repeats an earlier text lowers the distinct count by one: 290 - 288 leaves 2
// repeats among the types and 1234 - 1217 leaves 17 among the subtypes, as many as there are
// underscored names below.
TEST(AECDomainDataIdsTest, CountsAndSharedTexts)
{
    const auto types = TypeIds();
    const auto subtypes = SubTypeIds();
    EXPECT_EQ(types.size(), 290u);
    EXPECT_EQ(DistinctTexts(types), 288u);
    EXPECT_EQ(subtypes.size(), 1234u);
    EXPECT_EQ(DistinctTexts(subtypes), 1217u);
}

TEST(AECDomainDataIdsTest, TypeTextsFollowTheirNames)
{
    // These two names say "Protection" while their texts say "protective", so the general rule
    // would fail for them; they are checked separately after the loop.
    const std::set<std::string> olderSpellings = {"ProtectionDeviceTrippingUnit", "ProtectionDeviceTrippingUnitType"};
    for (const NamedConstant& c : TypeIds()) {
        const std::string text = Std(*c.constant);
        EXPECT_TRUE(IsIdentifierText(text)) << c.name;
        if (olderSpellings.count(c.name) == 0) {
            EXPECT_EQ(text, "zel.domain.aec:" + Lowered(c.name)) << c.name;
        }
    }
    EXPECT_EQ(Std(AECDomainDataTypeIds::kProtectionDeviceTrippingUnit),
              "zel.domain.aec:protectivedevicetrippingunit");
    EXPECT_EQ(AECDomainDataTypeIds::kProtectionDeviceTrippingUnitType,
              AECDomainDataTypeIds::kProtectiveDeviceTrippingUnitType);
    // Literal texts test the rule independently of Lowered.
    EXPECT_EQ(Std(AECDomainDataTypeIds::kWall), "zel.domain.aec:wall");
    EXPECT_EQ(Std(AECDomainDataTypeIds::kWallType), "zel.domain.aec:walltype");
    EXPECT_EQ(Std(AECDomainDataTypeIds::kHeatExchangerType), "zel.domain.aec:heatexchangertype");
}

// A subtype word is its name part lowered, unless it is an underscored
// spelling of it; names that carry an underscore of their own share the
// text of their run-together twin.
TEST(AECDomainDataIdsTest, SubtypeTextsFollowTheirNames)
{
    const auto subtypes = SubTypeIds();
    // Collected before the main loop because the check for absent words needs the texts of all
    // subtypes, including later ones.
    std::set<std::string> texts;
    for (const NamedConstant& c : subtypes) {
        texts.insert(Std(*c.constant));
    }

    size_t underscoredNames = 0;
    for (const NamedConstant& c : subtypes) {
        const std::string text = Std(*c.constant);
        EXPECT_TRUE(IsIdentifierText(text)) << c.name;
        const std::string typeWord = c.typePart.empty() ? "generic" : Lowered(c.typePart);
        const std::string head = "zel.domain.aec.subtype." + typeWord + ":";
        // Has to stop the test on a mismatch: the substr below throws when the text is shorter
        // than head.
        ASSERT_EQ(text.compare(0, head.size(), head), 0) << c.name << ": " << text;
        const std::string word = text.substr(head.size());
        // For example, GamBrelRoof lowers to "gambrelroof" while its word is "gambrel_roof". Such
        // a difference is accepted only if the word has an underscore and matches once underscores
        // are removed.
        if (word != Lowered(c.subPart)) {
            EXPECT_NE(word.find('_'), std::string::npos) << c.name;
            EXPECT_EQ(WithoutUnderscores(word), WithoutUnderscores(Lowered(c.subPart))) << c.name;
        }
        // For Plate and Base_Plate, the twin is BasePlate under the same type. Both hold
        // "base_plate", and "baseplate" must not occur under that type.
        if (c.subPart.find('_') != std::string::npos) {
            ++underscoredNames;
            // No constant holds the run-together word of such a pair.
            EXPECT_EQ(texts.count(head + Lowered(WithoutUnderscores(c.subPart))), 0u) << c.name;
            const auto twin = std::find_if(subtypes.begin(), subtypes.end(), [&](const NamedConstant& other) {
                return other.typePart == c.typePart && other.subPart == WithoutUnderscores(c.subPart);
            });
            // The iterator is dereferenced next, so a missing twin must end the test.
            ASSERT_NE(twin, subtypes.end()) << c.name;
            EXPECT_EQ(*twin->constant, *c.constant) << c.name;
        }
    }
    // Guards the branch above: if no name had an underscore, its checks would never run and the
    // test would still pass.
    EXPECT_EQ(underscoredNames, 17u);
}

// Fixed texts for cases the rules leave open, since where an underscore falls cannot be worked out
// from the capitals: PierStemSegment becomes "pierstem_segment", but IPNetworkEquipment has no
// underscore at all.
TEST(AECDomainDataIdsTest, SubtypeSamples)
{
    using namespace AECDomainDataSubTypeIds;
    const struct {
        const UTF8String& constant;
        const char* text;
    } cases[] = {
        {kSubtypeWallShear, "zel.domain.aec.subtype.wall:shear"},
        {kSubtypePlateBasePlate, "zel.domain.aec.subtype.plate:base_plate"},
        {kSubtypePlateBase_Plate, "zel.domain.aec.subtype.plate:base_plate"},
        {kSubtypeRoofGamBrelRoof, "zel.domain.aec.subtype.roof:gambrel_roof"},
        {kSubtypeCommunicationsApplianceIPNetworkEquipment,
         "zel.domain.aec.subtype.communicationsappliance:ipnetworkequipment"},
        {kSubtypeUserDefined, "zel.domain.aec.subtype.generic:userdefined"},
        {kSubtypeNotDefined, "zel.domain.aec.subtype.generic:notdefined"},
        {kSubtypeDistributionSystemOverheadContactLineSystem,
         "zel.domain.aec.subtype.distributionsystem:overhead_contactline_system"},
        {kSubtypeColumnPierStemSegment, "zel.domain.aec.subtype.column:pierstem_segment"},
        {kSubtypeAnalysisModelInPlaneLoading2D, "zel.domain.aec.subtype.analysismodel:in_plane_loading_2d"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Std(c.constant), c.text);
    }
}

}  // namespace
}  // namespace Zel::test
