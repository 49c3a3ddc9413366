// The heads of the settings pages: a person's, and a section's.
import type { ComponentChildren } from "preact";
import "./heroes.css";

interface SettingsHeroProps {
  /** An avatar, initials or an icon, drawn round. */
  face: ComponentChildren;
  name: string;
  /** The name is a person's, which stays as it is. */
  literal?: boolean;
  line?: ComponentChildren;
  children?: ComponentChildren;
}

export function SettingsHero({ face, name, literal = false, line, children }: SettingsHeroProps) {
  return (
    <div class="set-hero">
      <span class="set-hero-face">{face}</span>
      <h2 class="set-hero-name" translate={literal ? false : undefined}>
        {name}
      </h2>
      {line != null && line !== "" && <p class="set-hero-line">{line}</p>}
      {children != null && <div class="set-hero-more">{children}</div>}
    </div>
  );
}

interface PageHeroProps {
  icon: ComponentChildren;
  title: string;
  line?: ComponentChildren;
}

export function PageHero({ icon, title, line }: PageHeroProps) {
  return (
    <div class="set-page-hero">
      <span class="set-page-hero-icon" aria-hidden="true">
        {icon}
      </span>
      <h2 class="set-page-hero-title">{title}</h2>
      {line != null && line !== "" && <p class="set-page-hero-line">{line}</p>}
    </div>
  );
}
