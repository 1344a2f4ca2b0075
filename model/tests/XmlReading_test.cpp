/*
 * Parses small XML texts through real files and checks what the document, node and list wrappers
 * and the integer helpers answer. Root writes a text into the fixture's folder, loads it into
 * m_Document and returns the root node that the tests then query. Missing attributes and nodes are
 * expected to give empty values or zero, so lookups can be chained, and broken files must fail to
 * load. A small recording subclass shows when a loaded root reaches ReadXml.
 */
#include "CXmlDocumentWrapper.h"
#include "CXmlPersist.h"
#include "LibraryFixture.h"
#include "XmlValues.h"

#include <gtest/gtest.h>

namespace {

// A document read from text through a file, as the library readers read.
class XmlReadingTest : public ::testing::Test
{
protected:
    // The check is EXPECT and not ASSERT, because a fatal assertion cannot be used in a function
    // that returns a value. After a failed load the test goes on with whatever node the document
    // gives.
    CXmlNodeWrapper Root(const QByteArray& a_Xml)
    {
        EXPECT_TRUE(m_Document.Load(m_Fixture.Write("doc.xml", a_Xml)));
        return m_Document.AsNode();
    }

    // Declared before the document and therefore destroyed after it, so the folder outlives the
    // document read from it.
    LibraryFixture m_Fixture;
    CXmlDocumentWrapper m_Document;
};

TEST(XmlTextToIntTest, ReadsLikeWideAtoi)
{
    // Leading white space and one sign are accepted, and reading stops at the first other
    // character, so "0x1F" gives 0 and "1e3" gives 1. Values out of range stick to the nearest int
    // limit. The lowest int is spelled as a subtraction because 2147483648 itself does not fit an
    // int.
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"12", 12},          {" 12abc", 12},      {"\t-7", -7},        {"+5", 5},
        {"abc", 0},          {"", 0},             {"- 3", 0},          {"0x1F", 0},
        {"2147483647", 2147483647},               {"99999999999", 2147483647},
        {"-2147483648", -2147483647 - 1},         {"-99999999999", -2147483647 - 1},
        {"00012", 12},       {"1e3", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XmlTextToInt(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST_F(XmlReadingTest, IntegerRoutinesReadAttributesAndChildren)
{
    const CXmlNodeWrapper root =
        Root("<r a=\" 12abc\" b=\"abc\"><Max> 31 </Max><Empty/><Nested>4<i>2</i></Nested></r>");
    EXPECT_EQ(XmlIntAttribute(root, "a"), 12);
    EXPECT_EQ(XmlIntAttribute(root, "b"), 0);
    EXPECT_EQ(XmlIntAttribute(root, "missing"), 0);
    EXPECT_EQ(XmlIntChild(root, "Max"), 31);
    EXPECT_EQ(XmlIntChild(root, "max"), 0) << "element names match with case";
    EXPECT_EQ(XmlIntChild(root, "Empty"), 0);
    EXPECT_EQ(XmlIntChild(root, "Missing"), 0);
    EXPECT_EQ(root.FindNode("Nested").GetText(), "42") << "text content spans child elements";
}

TEST_F(XmlReadingTest, AttributeIsComparesIgnoringCaseOnly)
{
    const CXmlNodeWrapper root = Root("<r t=\"TRUE\" s=\"true \" e=\"\"/>");
    EXPECT_EQ(XmlAttributeIs(root, "t", "true"), 1);
    // The trailing space counts as a difference; just the letter case is ignored.
    EXPECT_EQ(XmlAttributeIs(root, "s", "true"), 0);
    EXPECT_EQ(XmlAttributeIs(root, "missing", "true"), 0);
    EXPECT_EQ(XmlAttributeIs(root.FindNode("none"), "t", "true"), 0);
}

TEST_F(XmlReadingTest, MissingNodesAnswerEmpty)
{
    const CXmlNodeWrapper root = Root("<r><a x=\"1\"/><b/><a x=\"2\"/><A x=\"3\"/></r>");
    const CXmlNodeListWrapper as = root.FindNodes("a");
    // The element "A" is not counted, since names match with case. ASSERT stops the test here,
    // before entries are read from a list of the wrong length.
    ASSERT_EQ(as.Count(), 2);
    EXPECT_EQ(as.Node(0).GetValue("x"), "1");
    EXPECT_EQ(as.Node(1).GetValue("x"), "2");
    // An index just past the end gives an invalid node.
    EXPECT_FALSE(as.Node(2).IsValid());

    // The second lookup runs on the invalid node that the first one returned.
    const CXmlNodeWrapper none = root.FindNode("missing").FindNode("deeper");
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.FindNodes("a").Count(), 0);
    EXPECT_EQ(none.GetValue("x"), "");
    EXPECT_EQ(none.GetText(), "");
    EXPECT_EQ(CXmlNodeWrapper().FindNodes("a").Count(), 0);
}

TEST_F(XmlReadingTest, DeeplyNestedTextIsRead)
{
    // One level of recursion per element would risk running out of stack at this depth, both while
    // reading the text and while freeing the tree.
    constexpr int kDepth = 100000;
    QByteArray xml;
    for (int i = 0; i < kDepth; ++i)
        xml += "<a>";
    xml += "7";
    for (int i = 0; i < kDepth; ++i)
        xml += "</a>";
    EXPECT_EQ(XmlIntText(Root(xml)), 7);
}

TEST_F(XmlReadingTest, ReadsUtf8Texts)
{
    const CXmlNodeWrapper root = Root("<r d=\"三菱\"><n>西门子</n></r>");
    EXPECT_EQ(root.GetValue("d"), QString::fromUtf8("三菱"));
    EXPECT_EQ(root.FindNode("n").GetText(), QString::fromUtf8("西门子"));
}

TEST_F(XmlReadingTest, FilesThatAreNotXmlDoNotLoad)
{
    // In order: an empty file, a wrong closing tag, a start tag cut off, text without markup, and
    // a declaration without a root element.
    const QByteArray cases[] = {"", "<r><a></r>", "<r a=\"1\"", "just text", "<?xml version=\"1.0\"?>"};
    for (const QByteArray& text : cases) {
        // A new document for each text, so a node left from an earlier load cannot hide a failure.
        CXmlDocumentWrapper document;
        EXPECT_FALSE(document.Load(m_Fixture.Write("bad.xml", text))) << text.constData();
        EXPECT_FALSE(document.AsNode().IsValid());
    }
    CXmlDocumentWrapper document;
    EXPECT_FALSE(document.Load(m_Fixture.Path("missing.xml")));
    // A folder exists as a path but is no readable file, so it must fail as well.
    EXPECT_FALSE(document.Load(m_Fixture.Dir()));
}

class RecordingPersist : public CXmlPersist
{
public:
    // Notes the call and the root's "v" attribute, then answers what the test has set in m_Result.
    int ReadXml(CXmlNodeWrapper a_Element) override
    {
        m_Calls++;
        m_RootValue = a_Element.GetValue("v");
        return m_Result;
    }
    int m_Calls = 0;
    int m_Result = 1;
    QString m_RootValue;
};

TEST_F(XmlReadingTest, LoadXmlFileHandsTheRootToReadXml)
{
    RecordingPersist persist;
    EXPECT_EQ(persist.LoadXmlFile(m_Fixture.Write("sys.xml", "<root v=\"7\"/>")), 1);
    EXPECT_EQ(persist.m_Calls, 1);
    EXPECT_EQ(persist.m_RootValue, "7");

    // The same file loads again, so the 0 can come just from ReadXml, whose answer is passed
    // through.
    persist.m_Result = 0;
    EXPECT_EQ(persist.LoadXmlFile(m_Fixture.Path("sys.xml")), 0);

    RecordingPersist untouched;
    EXPECT_EQ(untouched.LoadXmlFile(m_Fixture.Path("missing.xml")), 0);
    EXPECT_EQ(untouched.LoadXmlFile(m_Fixture.Write("cut.xml", "<root v=")), 0);
    // Neither the missing nor the cut-off file got as far as ReadXml, and no message was shown for
    // them.
    EXPECT_EQ(untouched.m_Calls, 0);
    EXPECT_TRUE(m_Fixture.Messages().isEmpty());

    class BasePersist : public CXmlPersist {} base;
    EXPECT_EQ(base.LoadXmlFile(m_Fixture.Path("sys.xml")), 0) << "the base form reads nothing";
}

} // namespace
