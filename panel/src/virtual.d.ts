/** The address of the panel's logo file (panel/logoFile.ts). */
declare module "virtual:logo-file" {
  const address: string;
  export default address;
}
