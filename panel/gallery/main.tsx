// The gallery: ?show=a,b lists the stories whose names begin so, each in a frame of the window's size, in light and dark.
import "../src/ui/styles/panel.css";
import "./gallery.css";
import { render } from "preact";
import { loadLogos } from "../src/ui/logoData.ts";
import { stories } from "./stories.ts";

const query = new URLSearchParams(location.search);
const names = Object.keys(stories);

function Gallery() {
  const wanted = query.get("show")?.split(",") ?? [];
  const themes = query.get("theme")?.split(",") ?? ["light", "dark"];
  const shown = names.filter((name) => wanted.some((start) => name.startsWith(start)));
  return (
    <div class="gallery">
      <nav>
        {[...new Set(names.map((name) => name.split("/")[0]))].map((group) => (
          <a key={group} class="btn" href={`?show=${group}/`}>
            {group}
          </a>
        ))}
      </nav>
      {shown.flatMap((name) =>
        themes.map((theme) => (
          <figure key={name + theme}>
            <figcaption>{name}</figcaption>
            <iframe title={`${name}, ${theme}`} src={`?${new URLSearchParams({ story: name, theme })}`} />
          </figure>
        )),
      )}
    </div>
  );
}

function Framed({ name }: { name: string }) {
  const Story = stories[name];
  return (
    <div class="gallery-window" data-theme={query.get("theme")}>
      {Story && <Story />}
    </div>
  );
}

const name = query.get("story");
// The stories draw logos, as the window does once they have come.
void loadLogos().then(() =>
  render(name ? <Framed name={name} /> : <Gallery />, document.getElementById("root") as Element),
);
