#[derive(KestrionAvroDecode)]
#[kestrion_data_schema(Messages)]
pub struct S {
    pub a: u8,
}
