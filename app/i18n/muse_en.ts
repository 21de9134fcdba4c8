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
        <location filename="../qml/BannerSlot.qml" line="64"/>
        <source>Sample banner, nothing is fetched</source>
        <translation>Sample banner, nothing is fetched</translation>
    </message>
</context>
<context>
    <name>CardControls</name>
    <message>
        <location filename="../qml/CardControls.qml" line="24"/>
        <source>Previous result</source>
        <translation>Previous result</translation>
    </message>
    <message>
        <location filename="../qml/CardControls.qml" line="32"/>
        <source>Next result</source>
        <translation>Next result</translation>
    </message>
    <message>
        <location filename="../qml/CardControls.qml" line="40"/>
        <source>Copy the result</source>
        <translation>Copy the result</translation>
    </message>
    <message>
        <location filename="../qml/CardControls.qml" line="47"/>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <location filename="../qml/CardControls.qml" line="59"/>
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message>
        <location filename="../qml/CardControls.qml" line="60"/>
        <source>Link copied</source>
        <translation>Link copied</translation>
    </message>
    <message>
        <location filename="../qml/CardControls.qml" line="61"/>
        <source>Could not copy</source>
        <translation>Could not copy</translation>
    </message>
</context>
<context>
    <name>CategoryTabs</name>
    <message>
        <location filename="../qml/CategoryTabs.qml" line="33"/>
        <source>Character</source>
        <translation>Character</translation>
    </message>
    <message>
        <location filename="../qml/CategoryTabs.qml" line="33"/>
        <source>Magic item</source>
        <translation>Magic item</translation>
    </message>
    <message>
        <location filename="../qml/CategoryTabs.qml" line="33"/>
        <source>Place</source>
        <translation>Place</translation>
    </message>
</context>
<context>
    <name>FlagButton</name>
    <message>
        <location filename="../qml/FlagButton.qml" line="14"/>
        <source>Language: English. Switch to French</source>
        <translation>Language: English. Switch to French</translation>
    </message>
</context>
<context>
    <name>GenerateButton</name>
    <message>
        <location filename="../qml/GenerateButton.qml" line="14"/>
        <source>Generate</source>
        <translation>Generate</translation>
    </message>
    <message>
        <location filename="../qml/GenerateButton.qml" line="41"/>
        <source>Draws a new result for the open tab</source>
        <translation>Draws a new result for the open tab</translation>
    </message>
</context>
<context>
    <name>KeepControls</name>
    <message>
        <location filename="../qml/KeepControls.qml" line="17"/>
        <source>Keep</source>
        <translation>Keep</translation>
    </message>
    <message>
        <location filename="../qml/KeepControls.qml" line="24"/>
        <source>Kept</source>
        <translation>Kept</translation>
    </message>
</context>
<context>
    <name>KeptList</name>
    <message>
        <location filename="../qml/KeptList.qml" line="23"/>
        <source>Kept results</source>
        <translation>Kept results</translation>
    </message>
    <message>
        <location filename="../qml/KeptList.qml" line="38"/>
        <source>Nothing kept yet. Keep puts the card&apos;s result here.</source>
        <translation>Nothing kept yet. Keep puts the card&apos;s result here.</translation>
    </message>
    <message>
        <location filename="../qml/KeptList.qml" line="109"/>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../qml/KeptList.qml" line="119"/>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location filename="../qml/KeptList.qml" line="126"/>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <location filename="../qml/KeptList.qml" line="134"/>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>LockToggle</name>
    <message>
        <location filename="../qml/LockToggle.qml" line="10"/>
        <source>Lock name</source>
        <translation>Lock name</translation>
    </message>
    <message>
        <location filename="../qml/LockToggle.qml" line="11"/>
        <source>Lock alignment</source>
        <translation>Lock alignment</translation>
    </message>
    <message>
        <location filename="../qml/LockToggle.qml" line="12"/>
        <source>Lock goal</source>
        <translation>Lock goal</translation>
    </message>
    <message>
        <location filename="../qml/LockToggle.qml" line="13"/>
        <source>Lock how</source>
        <translation>Lock how</translation>
    </message>
    <message>
        <location filename="../qml/LockToggle.qml" line="14"/>
        <source>Lock particularity</source>
        <translation>Lock particularity</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <location filename="../qml/Notice.qml" line="11"/>
        <source>Result kept</source>
        <translation>Result kept</translation>
    </message>
    <message>
        <location filename="../qml/Notice.qml" line="12"/>
        <source>Kept; the oldest was dropped</source>
        <translation>Kept; the oldest was dropped</translation>
    </message>
    <message>
        <location filename="../qml/Notice.qml" line="13"/>
        <source>Storage refused: nothing changed</source>
        <translation>Storage refused: nothing changed</translation>
    </message>
    <message>
        <location filename="../qml/Notice.qml" line="14"/>
        <source>Kept results unreadable: file set aside</source>
        <translation>Kept results unreadable: file set aside</translation>
    </message>
    <message>
        <location filename="../qml/Notice.qml" line="15"/>
        <source>Kept results unreadable: none can be kept</source>
        <translation>Kept results unreadable: none can be kept</translation>
    </message>
    <message>
        <location filename="../qml/Notice.qml" line="16"/>
        <source>This link could not be read</source>
        <translation>This link could not be read</translation>
    </message>
</context>
<context>
    <name>NpcPanel</name>
    <message>
        <location filename="../qml/NpcPanel.qml" line="85"/>
        <source>Character</source>
        <translation>Character</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="118"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="134"/>
        <source>Alignment</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="141"/>
        <source>Goal</source>
        <translation>Goal</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="148"/>
        <source>How</source>
        <translation>How</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="155"/>
        <source>Particularity</source>
        <translation>Particularity</translation>
    </message>
</context>
<context>
    <name>RedrawTap</name>
    <message>
        <location filename="../qml/RedrawTap.qml" line="31"/>
        <source>Redraw</source>
        <translation>Redraw</translation>
    </message>
</context>
<context>
    <name>Headlines</name>
    <message>
        <location filename="../qml/Headlines.qml" line="21"/>
        <source>Magic item</source>
        <translation>Magic item</translation>
    </message>
    <message>
        <location filename="../qml/Headlines.qml" line="33"/>
        <source>Place to visit</source>
        <translation>Place to visit</translation>
    </message>
</context>
<context>
    <name>ThemeButtons</name>
    <message>
        <location filename="../qml/ThemeButtons.qml" line="59"/>
        <source>Red theme</source>
        <translation>Red theme</translation>
    </message>
    <message>
        <location filename="../qml/ThemeButtons.qml" line="66"/>
        <source>Blue theme</source>
        <translation>Blue theme</translation>
    </message>
    <message>
        <location filename="../qml/ThemeButtons.qml" line="73"/>
        <source>Green theme</source>
        <translation>Green theme</translation>
    </message>
</context>
</TS>
