<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BannerSlot</name>
    <message>
        <location filename="../qml/BannerSlot.qml" line="17"/>
        <source>Advertisement</source>
        <translation>Advertisement</translation>
    </message>
    <message>
        <location filename="../qml/BannerSlot.qml" line="51"/>
        <source>Test ad</source>
        <translation>Test ad</translation>
    </message>
    <message>
        <location filename="../qml/BannerSlot.qml" line="63"/>
        <source>Sample banner, nothing is fetched</source>
        <translation>Sample banner, nothing is fetched</translation>
    </message>
</context>
<context>
    <name>CardControls</name>
    <message>
        <location filename="../qml/CardControls.qml" line="60"/>
        <source>Previous result</source>
        <translation>Previous result</translation>
    </message>
    <message>
        <location filename="../qml/CardControls.qml" line="68"/>
        <source>Next result</source>
        <translation>Next result</translation>
    </message>
    <message>
        <location filename="../qml/CardControls.qml" line="76"/>
        <source>Copy the result</source>
        <translation>Copy the result</translation>
    </message>
    <message>
        <location filename="../qml/CardControls.qml" line="110"/>
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message>
        <location filename="../qml/CardControls.qml" line="149"/>
        <source>Could not copy</source>
        <translation>Could not copy</translation>
    </message>
</context>
<context>
    <name>CategoryTabs</name>
    <message>
        <location filename="../qml/CategoryTabs.qml" line="103"/>
        <source>Character</source>
        <translation>Character</translation>
    </message>
    <message>
        <location filename="../qml/CategoryTabs.qml" line="112"/>
        <source>Magic item</source>
        <translation>Magic item</translation>
    </message>
    <message>
        <location filename="../qml/CategoryTabs.qml" line="121"/>
        <source>Place</source>
        <translation>Place</translation>
    </message>
</context>
<context>
    <name>FlagButton</name>
    <message>
        <location filename="../qml/FlagButton.qml" line="13"/>
        <source>Language: English. Switch to French</source>
        <translation>Language: English. Switch to French</translation>
    </message>
</context>
<context>
    <name>GenerateButton</name>
    <message>
        <location filename="../qml/GenerateButton.qml" line="15"/>
        <source>Generate</source>
        <translation>Generate</translation>
    </message>
    <message>
        <location filename="../qml/GenerateButton.qml" line="29"/>
        <source>Draws a new result for the open tab</source>
        <translation>Draws a new result for the open tab</translation>
    </message>
</context>
<context>
    <name>NpcPanel</name>
    <message>
        <location filename="../qml/NpcPanel.qml" line="31"/>
        <source>Character</source>
        <translation>Character</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="51"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="58"/>
        <source>Alignment</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="71"/>
        <source>Goal</source>
        <translation>Goal</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="84"/>
        <source>How</source>
        <translation>How</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="97"/>
        <source>Particularity</source>
        <translation>Particularity</translation>
    </message>
</context>
<context>
    <name>RedrawTap</name>
    <message>
        <location filename="../qml/RedrawTap.qml" line="15"/>
        <source>Redraw the name</source>
        <translation>Redraw the name</translation>
    </message>
    <message>
        <location filename="../qml/RedrawTap.qml" line="16"/>
        <source>Redraw the alignment</source>
        <translation>Redraw the alignment</translation>
    </message>
    <message>
        <location filename="../qml/RedrawTap.qml" line="17"/>
        <source>Redraw the goal</source>
        <translation>Redraw the goal</translation>
    </message>
    <message>
        <location filename="../qml/RedrawTap.qml" line="18"/>
        <source>Redraw the means</source>
        <translation>Redraw the means</translation>
    </message>
    <message>
        <location filename="../qml/RedrawTap.qml" line="19"/>
        <source>Redraw the particularity</source>
        <translation>Redraw the particularity</translation>
    </message>
    <message>
        <location filename="../qml/RedrawTap.qml" line="20"/>
        <source>Redraw the magic item</source>
        <translation>Redraw the magic item</translation>
    </message>
    <message>
        <location filename="../qml/RedrawTap.qml" line="21"/>
        <source>Redraw the place</source>
        <translation>Redraw the place</translation>
    </message>
</context>
<context>
    <name>ResultCard</name>
    <message>
        <location filename="../qml/ResultCard.qml" line="65"/>
        <source>Magic item</source>
        <translation>Magic item</translation>
    </message>
    <message>
        <location filename="../qml/ResultCard.qml" line="77"/>
        <source>Place to visit</source>
        <translation>Place to visit</translation>
    </message>
</context>
<context>
    <name>ThemeButtons</name>
    <message>
        <location filename="../qml/ThemeButtons.qml" line="28"/>
        <source>%1, chosen</source>
        <translation>%1, chosen</translation>
    </message>
    <message>
        <location filename="../qml/ThemeButtons.qml" line="63"/>
        <source>Red theme</source>
        <translation>Red theme</translation>
    </message>
    <message>
        <location filename="../qml/ThemeButtons.qml" line="70"/>
        <source>Blue theme</source>
        <translation>Blue theme</translation>
    </message>
    <message>
        <location filename="../qml/ThemeButtons.qml" line="77"/>
        <source>Green theme</source>
        <translation>Green theme</translation>
    </message>
</context>
</TS>
