// The window's sample view, opened on Settings, for these pages' tests and stories.
import { windowModel } from "../model.ts";
import type { Nav } from "../navigation.ts";
import type { MainWindowProps } from "../props.ts";
import { sampleWindowProps, testView } from "../testView.ts";
import type { WindowView } from "../view.ts";

export const sampleProps = (more: Partial<MainWindowProps> = {}): MainWindowProps =>
  sampleWindowProps({ openAtLogin: true, tutorials: [], ...more });

export function sampleView(
  props: Partial<MainWindowProps> = {},
  nav: Partial<Nav> = {},
  more: Partial<WindowView> = {},
): WindowView {
  const view = testView(sampleProps(props), { page: "settings", ...nav });
  view.model = windowModel(view.props, { starting: false, now: Date.parse("2026-03-04T12:00:00Z") });
  return Object.assign(view, more);
}
