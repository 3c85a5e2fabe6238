#[derive(KestrionAvroDecode)]
pub struct Owner {
    pub name: String,
}

#[derive(KestrionAvroDecode)]
pub struct Item {
    #[kestrion_unique(3)]
    pub owner: Owner,
}
