// Turns the arm64 start-up under the emulator into a row of the bench table:
//   node arm64-rows.mjs STARTUP_ARM64_JSON
import { readFileSync } from "node:fs";

const startup = JSON.parse(readFileSync(process.argv[2], "utf8"));
const { runs, floor, same_look: sameLook, app } = startup;
const ms = (value) => `${value.toFixed(0)} ms`;
console.log(
  JSON.stringify([
    [
      `Start-up to the first frame with the character, arm64 build under qemu-user, offscreen, median of ${runs}`,
      ms(app.median_ms),
      `same-look floor, built and run the same way: ${ms(sameLook.median_ms)} ` +
        `(bare Controls window: ${ms(floor.median_ms)}); ` +
        "the emulator's times are no phone's, only the ratio counts",
      `${(app.median_ms / sameLook.median_ms).toFixed(2)}×`,
      "",
      "",
    ],
  ]),
);
