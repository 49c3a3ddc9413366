// Dresses its children in the colours of the app that is being paired.
import type { ComponentChildren } from "preact";
import { type Look, lookVariables } from "./look.ts";

export function AppLook({ look, children }: { look?: Look | null; children: ComponentChildren }) {
  if (!look) return <>{children}</>;
  return (
    <div class="fr-look-of-app" data-theme={look.theme} style={{ color: "var(--label)", ...lookVariables(look) }}>
      {children}
    </div>
  );
}
