pub type Code = u16;

#[derive(KestrionAvroDecode)]
pub struct Item {
    #[kestrion_unique]
    pub id: u32,
    #[kestrion_unique(2)]
    pub name: String,
    #[kestrion_unique(1)]
    pub code: Code,
}
