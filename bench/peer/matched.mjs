// The core's `Generate` for each panel written plainly in JavaScript, drawing from the core's
// own tables: the same draws, picks and joins, each text written to a label as the core writes
// it, then "glow" fired on the screen's two glow objects, which do nothing with it.
export function matchedGenerators(tables) {
  const draw = (count) => Math.floor(Math.random() * count);
  const pick = (rows) => rows[draw(rows.length)];
  // Each generation's labels, as the screen holds them.
  const character = {};
  const item = {};
  const spot = {};
  const glows = [{ fire() {} }, { fire() {} }];
  const glow = () => {
    for (const object of glows) object.fire("glow");
  };

  const npc = () => {
    const parts = tables.name_parts;
    const first = parts[draw(parts.length)];
    const second = parts[draw(parts.length)];
    const third = parts[draw(parts.length)];
    const syllables = 2 + draw(2);
    let name = syllables === 2 ? first + second : first + second + third;
    // The empty syllable can come first; the name then starts with the next one, capitalised.
    if (name[0] >= "a" && name[0] <= "z") name = name[0].toUpperCase() + name.slice(1);
    character.NPCname = name;
    character.alignment = pick(tables.alignment);
    character.goal = pick(tables.goal);
    character.how = pick(tables.how);
    character.particularity = pick(tables.particularity);
    glow();
    return character;
  };
  const magicItem = () => {
    item.magical = `${pick(tables.object_type)} ${pick(tables.object_end)}`;
    glow();
    return item;
  };
  const place = () => {
    spot.place = pick(tables.place);
    glow();
    return spot;
  };
  return { npc, magic_item: magicItem, place };
}
