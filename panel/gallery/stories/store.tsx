import { builtinCatalogue } from "../../src/store/builtinCatalogue.ts";
import { AppIcon } from "../../src/ui/tiles.tsx";
import type { Stories } from "../stories.ts";

export default {
  icons: () => (
    <div class="gallery-shelf" style={{ "--tile": "80px" }}>
      {builtinCatalogue.map(({ id, name, icon = null }) => (
        <AppIcon key={id} app={{ name, icon }} />
      ))}
    </div>
  ),
} satisfies Stories;
